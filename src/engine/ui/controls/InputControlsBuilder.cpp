/*
 * Builds each on-screen control in two steps: UiBuilder makes an Image under the parent, then the
 * control component goes onto that same object and gets its settings. The caller receives the
 * control by reference and can adjust its other fields.
 */
#include "engine/ui/controls/InputControlsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/controls/AxisHoldButton.h"
#include "engine/ui/controls/TouchAxisButton.h"
#include "engine/ui/controls/TouchButton.h"
#include "engine/ui/controls/VirtualJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace engine {

AxisHoldButton& InputControlsBuilder::holdButton(GameObject& parent, std::string name, const UiPlacement& at,
                                                 std::string axis, float value, ImageShape shape,
                                                 Color color) {
    Image& img = UiBuilder::image(parent, std::move(name), at, color, shape);
    auto& b = img.gameObject().addComponent<AxisHoldButton>();
    // The axis and value are read when a press begins, so setting them after the component is
    // added is early enough.
    b.axis = std::move(axis);
    b.value = value;
    return b;
}

TouchAxisButton& InputControlsBuilder::touchAxisButton(GameObject& parent, std::string name,
                                                       const UiPlacement& at, std::string axis, float value,
                                                       ImageShape shape, Color color) {
    Image& img = UiBuilder::image(parent, std::move(name), at, color, shape);
    auto& b = img.gameObject().addComponent<TouchAxisButton>();
    // Replaces the constructor's "Vertical"; the package it chose, Virtual, stays.
    b.axis = std::move(axis);
    b.value = value;
    return b;
}

TouchButton& InputControlsBuilder::touchButton(GameObject& parent, std::string name, const UiPlacement& at,
                                               std::string button, ImageShape shape, Color color) {
    Image& img = UiBuilder::image(parent, std::move(name), at, color, shape);
    auto& b = img.gameObject().addComponent<TouchButton>();
    b.button = std::move(button);
    return b;
}

VirtualJoystick& InputControlsBuilder::joystick(GameObject& parent, std::string name, const UiPlacement& at,
                                                std::string horizontalAxis, std::string verticalAxis) {
    Image& base = UiBuilder::image(parent, std::move(name), at, Color(1, 1, 1, 0.35f), ImageShape::Ring);
    GameObject& g = base.gameObject();
    // The smaller side counts: a 200 by 150 base gives a knob of 150 * 0.4 = 60. at.size is the
    // real size only when both anchors are equal.
    float knob = (at.size.x < at.size.y ? at.size.x : at.size.y) * 0.4f;
    Image& k = UiBuilder::image(g, "Knob", UiPlacement::centered({0, 0}, {knob, knob}), Color(1, 1, 1, 0.8f),
                                ImageShape::Circle);
    // Lets a press on the knob reach the base beneath it, which carries the joystick.
    k.setRaycastTarget(false);
    auto& j = g.addComponent<VirtualJoystick>();
    j.horizontalAxis = std::move(horizontalAxis);
    j.verticalAxis = std::move(verticalAxis);
    // The joystick moves the knob by its anchored position, and (0, 0) is the base's middle.
    j.handle = Ref<RectTransform>(k.rectTransform());
    return j;
}

} // namespace engine
