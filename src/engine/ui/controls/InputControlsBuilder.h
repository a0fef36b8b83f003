#pragma once
// Quick construction of the on-screen input controls for scene builders and tests. Each is
// an Image (the touch area) with its control; the joystick also gets a "Knob" child.
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class AxisHoldButton;
class GameObject;
class TouchAxisButton;
class TouchButton;
class VirtualJoystick;

class InputControlsBuilder {
  public:
    static AxisHoldButton& holdButton(GameObject& parent, std::string name, const UiPlacement& at,
                                      std::string axis, float value, ImageShape shape = ImageShape::Circle,
                                      Color color = Color(1, 1, 1, 0.6f));
    static TouchAxisButton& touchAxisButton(GameObject& parent, std::string name, const UiPlacement& at,
                                            std::string axis, float value,
                                            ImageShape shape = ImageShape::Circle,
                                            Color color = Color(1, 1, 1, 0.6f));
    static TouchButton& touchButton(GameObject& parent, std::string name, const UiPlacement& at,
                                    std::string button, ImageShape shape = ImageShape::Circle,
                                    Color color = Color(1, 1, 1, 0.6f));
    static VirtualJoystick& joystick(GameObject& parent, std::string name, const UiPlacement& at,
                                     std::string horizontalAxis = "Horizontal1",
                                     std::string verticalAxis = "Vertical1");
};

} // namespace engine
