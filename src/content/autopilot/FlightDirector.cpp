/*
 * Turns an aircraft's state into stick and throttle positions, keeping nothing between calls.
 * flyTowards reduces a target point to a path angle and a heading and hands both to holdPath,
 * which fills roll, pitch and throttle through the three helpers above it. Yaw and air brakes keep
 * their defaults.
 */
#include "content/autopilot/FlightDirector.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace content {

using engine::Mathf;
using engine::Vector3;

float FlightDirector::headingOf(const Vector3& dir) {
    float h = std::atan2(dir.x, dir.z) * Mathf::Rad2Deg;
    return h < 0 ? h + 360.0f : h;
}

// Saturates once the gap reaches a sixth: from 0.5 to 0.6 gives 0.6, from 0.5 to 0.8 gives 1.
float FlightDirector::throttleInputFor(float current, float target) {
    return Mathf::clamp((target - current) * 6.0f, -1.0f, 1.0f);
}

float FlightDirector::bankFor(float headingError) const {
    return Mathf::clamp(headingError * 1.2f, -maxBankDeg, maxBankDeg);
}

float FlightDirector::pitchStickFor(const AircraftState& s, float pathDeg) const {
    float speed = s.velocity.magnitude();
    float actual =
        speed > 1.0f ? std::asin(Mathf::clamp(s.velocity.y / speed, -1.0f, 1.0f)) * Mathf::Rad2Deg : 0.0f;
    // The floor on the path grows as the ground nears: at 20 of 40 units with a 14 degree limit it
    // is 7 degrees.
    if (s.heightAboveGround < minHeight)
        pathDeg = std::max(pathDeg, maxClimbDeg * (1.0f - s.heightAboveGround / minHeight));
    // Ask for the wanted path plus the shortfall, so the velocity catches up with the nose (a
    // heavy aircraft otherwise keeps sinking in a long turn).
    float nose = Mathf::clamp(pathDeg + (pathDeg - actual) * 1.0f, -maxDescentDeg - 6.0f, maxClimbDeg + 8.0f);
    // A banked aircraft sinks unless the nose comes up a little.
    const float bank = std::fabs(s.bankDeg) * Mathf::Deg2Rad;
    // Scaled so that a 30 degree bank adds exactly turnNoseUpDeg; level wings add nothing.
    nose += turnNoseUpDeg * (1.0f - std::cos(bank)) / (1.0f - std::cos(30.0f * Mathf::Deg2Rad));
    return Mathf::clamp(-nose / stickAngleDeg, -1.0f, 1.0f);
}

StickCommand FlightDirector::holdPath(const AircraftState& s, float pathDeg, float throttleTarget,
                                      float headingDeg) const {
    StickCommand c;
    if (headingDeg >= 0.0f) {
        Vector3 flat{s.velocity.x, 0, s.velocity.z};
        // Almost without ground speed the track has no usable direction, so the nose stands in for
        // it.
        if (flat.sqrMagnitude() < 1.0f) flat = Vector3{s.forward.x, 0, s.forward.z};
        // The error wraps the short way: from 350 to 10 is +20, which asks for a 24 degree bank.
        float err = Mathf::deltaAngle(headingOf(flat), headingDeg);
        c.roll = bankFor(err) / stickAngleDeg;
    }
    c.pitch = pitchStickFor(s, pathDeg);
    c.throttle = throttleInputFor(s.throttle, throttleTarget);
    return c;
}

StickCommand FlightDirector::flyTowards(const AircraftState& s, const Vector3& target,
                                        float throttleTarget) const {
    Vector3 to = target - s.position;
    Vector3 flatTo{to.x, 0, to.z};
    float dist = flatTo.magnitude();
    float path =
        Mathf::clamp(std::atan2(to.y, std::max(dist, 1.0f)) * Mathf::Rad2Deg, -maxDescentDeg, maxClimbDeg);
    StickCommand c = holdPath(s, path, throttleTarget, dist > 1.0f ? headingOf(flatTo) : -1.0f);
    return c;
}

} // namespace content
