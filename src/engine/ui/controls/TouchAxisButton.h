#pragma once
// A touch button of the virtual-input package that holds an axis (throttle up/down, rudder)
// at `value` while pressed.
#include "engine/ui/controls/AxisHoldButton.h"

namespace engine {

class TouchAxisButton : public AxisHoldButton {
  public:
    TouchAxisButton() {
        axis = "Vertical";
        package = InputPackage::Virtual;
    }
};

} // namespace engine
