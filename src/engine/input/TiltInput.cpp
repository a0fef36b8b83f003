/*
 * Turns gravity into roll and pitch angles and, on each update, feeds their distance from neutral
 * to two package axes. Calibrating replaces both neutrals, which the next update then measures
 * from.
 */
#include "engine/input/TiltInput.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace engine {

bool TiltInput::hasGravity(Vector3 g) {
    // Compares the squared length, so the threshold is a length of 0.1.
    return g.x * g.x + g.y * g.y + g.z * g.z > 0.01f;
}

float TiltInput::rollOf(Vector3 g) {
    // Upright, (0, -1, 0) gives 0 degrees; right edge down, (1, 0, 0) gives 90.
    return std::atan2(g.x, -g.y) * Mathf::Rad2Deg;
}

float TiltInput::pitchOf(Vector3 g) {
    return std::atan2(-g.z, std::hypot(g.x, g.y)) * Mathf::Rad2Deg;
}

float TiltInput::rollAngle() const {
    return rollOf(Input::acceleration());
}

float TiltInput::pitchAngle() const {
    return pitchOf(Input::acceleration());
}

bool TiltInput::calibrate() {
    Vector3 g = Input::acceleration();
    if (!hasGravity(g)) return false;
    neutralRoll = rollOf(g);
    neutralPitch = pitchOf(g);
    return true;
}

float TiltInput::axisFor(float angle, float neutral) const {
    float d = Mathf::deltaAngle(neutral, angle);
    float dz = std::fabs(deadZone);
    if (std::fabs(d) <= dz) return 0.0f;
    // Taking the dead zone off avoids a jump at its edge: with 5 degrees of it, 20 off neutral and
    // 30 for full tilt, the axis reads 15 / 30 = 0.5.
    d -= d > 0.0f ? dz : -dz;
    float full = std::fabs(fullTiltAngle) > 0.01f ? std::fabs(fullTiltAngle) : 0.01f;
    float v = d / full * sensitivity;
    return std::isfinite(v) ? Mathf::clamp(v, -1.0f, 1.0f) : 0.0f;
}

void TiltInput::onUpdate() {
    Vector3 g = Input::acceleration();
    float h = 0.0f, v = 0.0f;
    if (hasGravity(g)) {
        // Lying flat the wheel angle is undefined; the roll axis stays neutral there.
        if (std::hypot(g.x, g.y) > 0.1f) h = axisFor(rollOf(g), neutralRoll);
        v = axisFor(pitchOf(g), neutralPitch);
    }
    // Also written without gravity, so that an old tilt does not linger.
    hFeed_.set(package, horizontalAxis, h);
    vFeed_.set(package, verticalAxis, v);
}

void TiltInput::onDisable() {
    hFeed_.release();
    vFeed_.release();
}

} // namespace engine
