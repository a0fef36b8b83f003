#pragma once
// The autopilot's hands: turns "fly towards this point" into the stick, rudder and throttle
// positions a player would hold. The stick is an attitude command (the pilot-input component
// asks for bank and pitch angles in proportion to it), so the director works in angles.
#include "engine/math/Vector3.h"

namespace content {

struct AircraftState {
    engine::Vector3 position;
    engine::Vector3 velocity;
    engine::Vector3 forward;
    float forwardSpeed = 0.0f;
    float throttle = 0.0f; // 0..1, the engine's current setting
    float heightAboveGround = 1e9f;
    float bankDeg = 0.0f; // current bank, either side
};

struct StickCommand {
    float roll = 0.0f;     // "Horizontal1" of the on-screen axes: +1 banks right
    float pitch = 0.0f;    // "Vertical1": +1 pitches the nose down
    float yaw = 0.0f;      // "Horizontal1" of the virtual input
    float throttle = 0.0f; // "Vertical": +1 opens the throttle
    bool airBrakes = false;
};

class FlightDirector {
  public:
    float stickAngleDeg = 80.0f; // full stick asks for this bank or pitch
    float maxBankDeg = 40.0f;
    float maxClimbDeg = 14.0f;
    float maxDescentDeg = 10.0f;
    float minHeight = 40.0f;    // climbs away from the ground below this
    float turnNoseUpDeg = 6.0f; // extra nose-up at a 30 degree bank, against the sink in turns

    // Steers towards `target`; `throttleTarget` is the engine setting to hold (0..1).
    StickCommand flyTowards(const AircraftState& s, const engine::Vector3& target,
                            float throttleTarget) const;
    // Holds wings level and a flight-path angle (degrees, + climbs) on the current heading,
    // or on `headingDeg` when it is given (>= 0).
    StickCommand holdPath(const AircraftState& s, float pathDeg, float throttleTarget,
                          float headingDeg = -1) const;

    // Compass heading of a direction, degrees 0..360, 0 = +z, 90 = +x.
    static float headingOf(const engine::Vector3& dir);
    static float throttleInputFor(float current, float target);

  private:
    float bankFor(float headingError) const;
    float pitchStickFor(const AircraftState& s, float pathDeg) const;
};

} // namespace content
