#include "platform/sdl/DesktopControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/TiltInput.h"
#include "engine/math/Mathf.h"

namespace platform {

using engine::Input;
using engine::InputPackage;
using engine::KeyCode;

namespace {
float keys(KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
    float v = 0;
    if (Input::getKey(posA) || Input::getKey(posB)) v += 1;
    if (Input::getKey(negA) || Input::getKey(negB)) v -= 1;
    return v;
}
float clamp1(float v) {
    return std::clamp(v, -1.0f, 1.0f);
}
} // namespace

ControlValues DesktopControls::sample(const GamepadState& pad) {
    ControlValues c;
    float dpadX = (pad.dpadRight ? 1.0f : 0.0f) - (pad.dpadLeft ? 1.0f : 0.0f);
    float dpadY = (pad.dpadUp ? 1.0f : 0.0f) - (pad.dpadDown ? 1.0f : 0.0f);
    c.roll =
        clamp1(keys(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D) + pad.leftX + dpadX);
    c.pitch = clamp1(keys(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W) + pad.leftY + dpadY);
    c.yaw = clamp1(keys(KeyCode::Q, KeyCode::None, KeyCode::E, KeyCode::None) +
                   (pad.rightShoulder ? 1.0f : 0.0f) - (pad.leftShoulder ? 1.0f : 0.0f));
    float up =
        (Input::getKey(KeyCode::LeftShift) || Input::getKey(KeyCode::RightShift) || Input::getKey(KeyCode::R))
            ? 1.0f
            : 0.0f;
    float down = (Input::getKey(KeyCode::LeftControl) || Input::getKey(KeyCode::RightControl) ||
                  Input::getKey(KeyCode::F))
                     ? 1.0f
                     : 0.0f;
    c.throttle = clamp1(up - down + pad.rightTrigger - pad.leftTrigger);
    c.airBrake = Input::getKey(KeyCode::Space) || pad.b;
    return c;
}

engine::Vector3 DesktopControls::gravityFor(float rollDeg, float pitchDeg) {
    float r = rollDeg * engine::Mathf::Deg2Rad, p = pitchDeg * engine::Mathf::Deg2Rad;
    return {std::sin(r) * std::cos(p), -std::cos(r) * std::cos(p), -std::sin(p)};
}

engine::Vector2 DesktopControls::tiltInput(const GamepadState& pad) const {
    engine::Vector2 v{pad.rightX, pad.rightY};
    if (v.sqrMagnitude() < 1e-6f && Input::getMouseButton(1)) {
        // The mouse's place in the window, centre = upright: a drag with the right button.
        float w = float(std::max(1, Input::screenWidth())), h = float(std::max(1, Input::screenHeight()));
        engine::Vector2 m = Input::mousePosition();
        v = {clamp1((m.x / w - 0.5f) * 2.0f), clamp1((m.y / h - 0.5f) * 2.0f)};
    }
    return v;
}

void DesktopControls::calibrate(const GamepadState& pad) {
    neutral_ = tiltInput(pad);
    engine::Vector2 t = tiltInput(pad) - neutral_;
    Input::setAcceleration(gravityFor(t.x * kFullTilt, kNeutralPitch + t.y * kFullTilt));
    for (engine::TiltInput* tilt : engine::GameObject::findObjectsOfType<engine::TiltInput>())
        tilt->calibrate();
}

void DesktopControls::update(const GamepadState& pad, bool sensor) {
    ControlValues c = sample(pad);
    rollOnScreen_.set(InputPackage::OnScreen, "Horizontal1", c.roll);
    pitchOnScreen_.set(InputPackage::OnScreen, "Vertical1", c.pitch);
    rollVirtual_.set(InputPackage::Virtual, "Mouse X", c.roll);
    pitchVirtual_.set(InputPackage::Virtual, "Mouse Y", c.pitch);
    yaw_.set(InputPackage::Virtual, "Horizontal1", c.yaw);
    throttle_.set(InputPackage::Virtual, "Vertical", c.throttle);
    brake_.set(InputPackage::Virtual, "Fire1", c.airBrake);

    if (pad.start != startHeld_) {
        startHeld_ = pad.start;
        Input::setKey(KeyCode::Escape, pad.start);
    }
    if (!sensor) {
        bool cal = Input::getKeyDown(KeyCode::C) || pad.rightStick;
        if (cal && !calibrateHeld_) calibrate(pad);
        calibrateHeld_ = pad.rightStick;
        // Pushing the stick up tips the top edge away: more lean back, a positive pitch.
        engine::Vector2 t = tiltInput(pad) - neutral_;
        Input::setAcceleration(gravityFor(clamp1(t.x) * kFullTilt, kNeutralPitch + clamp1(t.y) * kFullTilt));
    }
}

void DesktopControls::release() {
    rollOnScreen_.release();
    pitchOnScreen_.release();
    rollVirtual_.release();
    pitchVirtual_.release();
    yaw_.release();
    throttle_.release();
    brake_.release();
}

} // namespace platform
