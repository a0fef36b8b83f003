#include "game/scenery/Circling.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/scenery/SightClock.h"

namespace scenery {

using namespace engine;

namespace {

constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;

// The one axis turned about (unit, own axes) and the signed rate about it; false when the turn
// is about more than one axis or none.
bool singleAxis(const Vector3& degPerSecond, Vector3& axis, float& rate) {
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (degPerSecond[i] != 0.0f) {
            ++n;
            axis = Vector3::zero();
            axis[i] = 1.0f;
            rate = degPerSecond[i];
        }
    return n == 1;
}

// The drift across the axis, and the same turned a quarter of the way round it.
void across(const Vector3& velocity, const Vector3& axis, Vector3& side, Vector3& quarter) {
    side = velocity - axis * Vector3::dot(velocity, axis);
    quarter = Quaternion::euler(axis * 90.0f) * side;
}

} // namespace

bool Circling::closes(const Vector3& velocity, const Vector3& degPerSecond) {
    Vector3 axis;
    float rate = 0.0f;
    if (!singleAxis(degPerSecond, axis, rate)) return false;
    const float along = std::fabs(Vector3::dot(velocity, axis));
    return along <= 1e-6f * velocity.magnitude() && velocity.sqrMagnitude() > 0.0f;
}

float Circling::radius(const Vector3& velocity, const Vector3& degPerSecond) {
    Vector3 axis, side, quarter;
    float rate = 0.0f;
    if (!singleAxis(degPerSecond, axis, rate)) return 0.0f;
    across(velocity, axis, side, quarter);
    return static_cast<float>(side.magnitude() / std::fabs(rate * kRadPerDeg));
}

Vector3 Circling::centre(const Transform& t, const Vector3& velocity, const Vector3& degPerSecond) {
    Vector3 axis, side, quarter;
    float rate = 0.0f;
    if (!singleAxis(degPerSecond, axis, rate)) return t.position();
    across(velocity, axis, side, quarter);
    return t.position() + t.rotation() * (quarter * static_cast<float>(1.0 / (rate * kRadPerDeg)));
}

void Circling::fly(Transform& t, const Vector3& velocity, const Vector3& degPerSecond, double seconds) {
    Vector3 axis, side, quarter;
    float rate = 0.0f;
    if (!singleAxis(degPerSecond, axis, rate)) return;
    across(velocity, axis, side, quarter);
    // Turning at w the drift across the axis sweeps side cos(wt) + quarter sin(wt); over the
    // time that adds up to side sin(wT)/w + quarter (1 - cos(wT))/w, plus the drift along it.
    const double w = rate * kRadPerDeg, a = w * seconds;
    const Vector3 moved = side * static_cast<float>(std::sin(a) / w) +
                          quarter * static_cast<float>((1.0 - std::cos(a)) / w) +
                          axis * static_cast<float>(Vector3::dot(velocity, axis) * seconds);
    t.setPosition(t.position() + t.rotation() * moved);
    t.rotate(axis * SightClock::turn(rate, seconds));
}

} // namespace scenery
