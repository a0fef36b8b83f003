#pragma once
// Flies the test range from a keyboard: the arrow keys move the stick (the on-screen axes
// "Horizontal1" and "Vertical1"), W and S open and close the throttle, A and D work the
// rudder (the virtual-input axes "Vertical" and "Horizontal1"), Space holds the air brakes.
#include "engine/core/Behaviour.h"

namespace content {

class RangeKeyboardPilot : public engine::Behaviour {
protected:
    void onUpdate() override;

private:
    bool fed_ = false; // only once a key was used, so tests and bots keep the axes to themselves
};

} // namespace content
