#pragma once
// The desktop's side of the controls: the pads' raw state into Input (the engine's binding
// table, InputBindings::desktop(), turns keys and pad controls into the axes the flight code
// reads), pad Start as Escape, and a stand-in for the tilt sensor a desktop lacks. Without a
// tilt sensor, tilt is emulated for TiltInput: the right stick, or the mouse while its right
// button is held, leans a virtual phone from its neutral attitude; C (or a click of the right
// stick) makes the present lean the neutral one and recalibrates every TiltInput.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "platform/sdl/GamepadSet.h"

namespace platform {

class DesktopControls {
  public:
    static constexpr float kNeutralPitch = 45.0f; // degrees: how a phone is held (TiltInput's neutral)
    static constexpr float kFullTilt = 30.0f;     // degrees of lean for a full stick

    // Once a frame, after the events: reports the pad to Input and emulates tilt. `sensor`
    // says a real accelerometer feeds Input::acceleration, so no tilt is emulated.
    void update(const GamepadState& pad, bool sensor);
    // Reports the pad as let go.
    void release();

    // Gravity (in g, screen frame) of a phone leaned by roll and pitch degrees: the inverse of
    // TiltInput's angles.
    static engine::Vector3 gravityFor(float rollDeg, float pitchDeg);
    // The lean the emulator asks for now, -1..1 on each axis (stick or right-drag of the mouse).
    engine::Vector2 tiltInput(const GamepadState& pad) const;
    engine::Vector2 tiltNeutral() const { return neutral_; }
    void calibrate(const GamepadState& pad);
    // With the player's mouse-as-stick setting: the pad as reported with the mouse on its left
    // stick.
    static GamepadState withMouseStick(const GamepadState& pad);
    static constexpr float kMouseStickDeadZone = 0.08f;

  private:
    engine::Vector2 neutral_;
    bool startHeld_ = false;
    bool calibrateHeld_ = false;
};

} // namespace platform
