/*
 * Turns a gamepad snapshot and the mouse into engine input, including a made-up gravity vector for
 * machines without a tilt sensor. update() reports the sticks and buttons, mirrors Start to
 * Escape, and then, unless a sensor supplies the tilt, sets the acceleration from the lean
 * relative to neutral_. calibrate() moves that neutral point, and release() lets the controls go.
 */
#include "platform/sdl/DesktopControls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/TiltInput.h"
#include "engine/math/Mathf.h"

namespace platform {

using engine::Input;
using engine::KeyCode;

namespace {
float clamp1(float v) {
    return std::clamp(v, -1.0f, 1.0f);
}

void report(const GamepadState& pad) {
    using engine::GamepadAxis;
    using engine::GamepadButton;
    const std::pair<GamepadAxis, float> axes[] = {
        {GamepadAxis::LeftX, pad.leftX},
        {GamepadAxis::LeftY, pad.leftY},
        {GamepadAxis::RightX, pad.rightX},
        {GamepadAxis::RightY, pad.rightY},
        {GamepadAxis::LeftTrigger, pad.leftTrigger},
        {GamepadAxis::RightTrigger, pad.rightTrigger},
    };
    for (auto [a, v] : axes)
        Input::setGamepadAxis(a, v);
    const std::pair<GamepadButton, bool> buttons[] = {
        {GamepadButton::A, pad.a},
        {GamepadButton::B, pad.b},
        {GamepadButton::X, pad.x},
        {GamepadButton::Y, pad.y},
        {GamepadButton::LeftShoulder, pad.leftShoulder},
        {GamepadButton::RightShoulder, pad.rightShoulder},
        {GamepadButton::Start, pad.start},
        {GamepadButton::Back, pad.back},
        {GamepadButton::LeftStick, pad.leftStick},
        {GamepadButton::RightStick, pad.rightStick},
        {GamepadButton::DpadUp, pad.dpadUp},
        {GamepadButton::DpadDown, pad.dpadDown},
        {GamepadButton::DpadLeft, pad.dpadLeft},
        {GamepadButton::DpadRight, pad.dpadRight},
    };
    for (auto [b, held] : buttons)
        Input::setGamepadButton(b, held);
}
} // namespace

// The result has length 1 for any angles. Zero roll and pitch give (0, -1, 0), a roll of 90
// degrees gives (1, 0, 0) and a pitch of 90 gives (0, 0, -1).
engine::Vector3 DesktopControls::gravityFor(float rollDeg, float pitchDeg) {
    float r = rollDeg * engine::Mathf::Deg2Rad, p = pitchDeg * engine::Mathf::Deg2Rad;
    return {std::sin(r) * std::cos(p), -std::cos(r) * std::cos(p), -std::sin(p)};
}

engine::Vector2 DesktopControls::tiltInput(const GamepadState& pad) const {
    engine::Vector2 v{pad.rightX, pad.rightY};
    // The limit is on the squared length, so the right stick counts as idle below 0.001.
    if (v.sqrMagnitude() < 1e-6f && Input::getMouseButton(1)) {
        // The mouse's place in the window, centre = upright: a drag with the right button.
        float w = float(std::max(1, Input::screenWidth())), h = float(std::max(1, Input::screenHeight()));
        engine::Vector2 m = Input::mousePosition();
        // A mouse at three quarters of the width gives (0.75 - 0.5) * 2 = 0.5; outside the window
        // the value stops at 1 or -1.
        v = {clamp1((m.x / w - 0.5f) * 2.0f), clamp1((m.y / h - 0.5f) * 2.0f)};
    }
    return v;
}

GamepadState DesktopControls::withMouseStick(const GamepadState& pad) {
    // The mouse's place in the window, centre = stick centred, top edge = stick forward; the
    // pad's own stick wins while it is pushed, and a right-drag still leans the phone.
    GamepadState p = pad;
    if (std::abs(p.leftX) > 1e-3f || std::abs(p.leftY) > 1e-3f || Input::getMouseButton(1)) return p;
    const float w = float(std::max(1, Input::screenWidth())), h = float(std::max(1, Input::screenHeight()));
    const engine::Vector2 m = Input::mousePosition();
    float x = clamp1((m.x / w - 0.5f) * 2.0f), y = clamp1((m.y / h - 0.5f) * 2.0f);
    GamepadSet::applyDeadZone(x, y, kMouseStickDeadZone);
    p.leftX = x, p.leftY = y;
    return p;
}

void DesktopControls::calibrate(const GamepadState& pad) {
    neutral_ = tiltInput(pad);
    engine::Vector2 t = tiltInput(pad) - neutral_;
    // With neutral_ just taken from the same input, t is zero and this is gravity at
    // kNeutralPitch. It must be set before the TiltInput objects calibrate, so that they do not
    // start from the old lean.
    Input::setAcceleration(gravityFor(t.x * kFullTilt, kNeutralPitch + t.y * kFullTilt));
    for (engine::TiltInput* tilt : engine::GameObject::findObjectsOfType<engine::TiltInput>())
        tilt->calibrate();
}

void DesktopControls::update(const GamepadState& pad, bool sensor) {
    report(Input::mouseAsStick() ? withMouseStick(pad) : pad);
    // Escape is written only when Start changes, so an idle pad does not overwrite the key on each
    // update.
    if (pad.start != startHeld_) {
        startHeld_ = pad.start;
        Input::setKey(KeyCode::Escape, pad.start);
    }
    if (!sensor) {
        bool cal = Input::getKeyDown(KeyCode::C) || pad.rightStick;
        if (cal && !calibrateHeld_) calibrate(pad);
        // Remembers the stick press, so holding it down calibrates once and not on each update.
        calibrateHeld_ = pad.rightStick;
        // Pushing the stick up tips the top edge away: more lean back, a positive pitch.
        engine::Vector2 t = tiltInput(pad) - neutral_;
        // The difference can reach 2, for example a neutral of -1 with the stick at 1; the clamp
        // keeps the lean within kFullTilt.
        Input::setAcceleration(gravityFor(clamp1(t.x) * kFullTilt, kNeutralPitch + clamp1(t.y) * kFullTilt));
    }
}

void DesktopControls::release() {
    report(GamepadState{});
    // Escape is let go only if Start had pressed it. With startHeld_ cleared, a Start still held
    // at the next update presses it again.
    if (startHeld_) Input::setKey(KeyCode::Escape, false);
    startHeld_ = false;
}

} // namespace platform
