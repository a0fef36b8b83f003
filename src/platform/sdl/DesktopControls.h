#pragma once
// Desktop steering fed into the named axes the flight code reads, in every control scheme:
//   roll   arrows left/right, A/D, left stick x      -> on-screen "Horizontal1", virtual "Mouse X"
//   pitch  arrows up/down, W/S, left stick y         -> on-screen "Vertical1",   virtual "Mouse Y"
//          (up pushes the stick forward: nose down, as on a real stick)
//   yaw    Q/E, shoulder buttons                     -> virtual "Horizontal1"
//   power  Shift or R up, Ctrl or F down, triggers   -> virtual "Vertical"
//   brake  Space, pad B                              -> virtual button "Fire1"
// Without a tilt sensor, tilt is emulated for TiltInput: the right stick, or the mouse while
// its right button is held, leans a virtual phone from its neutral attitude; C (or a click
// of the right stick) makes the present lean the neutral one and recalibrates every TiltInput.
// Pad Start acts as Escape.
#include "engine/input/AxisFeed.h"
#include "engine/input/ButtonFeed.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "platform/sdl/GamepadSet.h"

namespace platform {

struct ControlValues {
    float roll = 0, pitch = 0, yaw = 0, throttle = 0;
    bool airBrake = false;
};

class DesktopControls {
  public:
    static constexpr float kNeutralPitch = 45.0f; // degrees: how a phone is held (TiltInput's neutral)
    static constexpr float kFullTilt = 30.0f;     // degrees of lean for a full stick

    // Reads the keys from Input and the pad, and feeds the axes. `sensor` says a real
    // accelerometer feeds Input::acceleration, so no tilt is emulated.
    void update(const GamepadState& pad, bool sensor);
    void release();

    // What the keys and the pad ask for (no feeding).
    static ControlValues sample(const GamepadState& pad);
    // Gravity (in g, screen frame) of a phone leaned by roll and pitch degrees: the inverse of
    // TiltInput's angles.
    static engine::Vector3 gravityFor(float rollDeg, float pitchDeg);
    // The lean the emulator asks for now, -1..1 on each axis (stick or right-drag of the mouse).
    engine::Vector2 tiltInput(const GamepadState& pad) const;
    engine::Vector2 tiltNeutral() const { return neutral_; }
    void calibrate(const GamepadState& pad);

  private:
    engine::AxisFeed rollOnScreen_, pitchOnScreen_, rollVirtual_, pitchVirtual_, yaw_, throttle_;
    engine::ButtonFeed brake_;
    engine::Vector2 neutral_;
    bool startHeld_ = false;
    bool calibrateHeld_ = false;
};

} // namespace platform
