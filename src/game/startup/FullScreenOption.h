#pragma once
// F5 switches between full screen (at the display's own size) and a 1280x720 window.
#include "engine/core/Behaviour.h"

class FullScreenOption : public engine::Behaviour {
  protected:
    void onUpdate() override;
};
