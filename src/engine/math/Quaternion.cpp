/*
 * Creates, converts and blends rotations. lookRotation turns an axis frame into a quaternion
 * through fromBasis, or uses fromToRotation if up gives no side axis; slerp and rotateTowards both
 * hand a limited factor to slerpUnclamped. As q and -q are the same rotation, the blends flip one
 * input when needed and angle ignores the sign of the dot product. A zero axis, forward or
 * quaternion gives the identity.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

namespace engine {

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f,
          hz = zDeg * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first. eulerAngles solves for exactly this order, so the two must
    // change together.
    return qy * qx * qz;
}

Quaternion Quaternion::angleAxis(float deg, const Vector3& axis) {
    Vector3 n = axis.normalized();
    // Without this a zero axis would leave (0, 0, 0, cos h), which is generally not a unit
    // quaternion.
    if (n.sqrMagnitude() == 0.0f) return identity();
    float h = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

static float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    // fmod keeps the sign of its input, so -10 needs 360 added to give 350; a tiny negative can
    // then round up to 360 itself, which the next line folds to 0.
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f || r == 0.0f) r = 0.0f; // also turns -0 into 0
    return r;
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    // Rounding can push the sine past 1, where asin returns NaN.
    float sx = Mathf::clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about a quarter of a degree of 90 the atan2 inputs used here shrink towards 0, and
    // yaw and roll can no longer be told apart.
    if (std::fabs(sx) < 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else { // gimbal lock: fold the roll into the yaw
        ex = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {wrap360(ex * Mathf::Rad2Deg), wrap360(ey * Mathf::Rad2Deg), wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::cross(q, v) * 2.0f;
    return v + t * w + Vector3::cross(q, t);
}

// Expects perpendicular unit axes. Each branch first derives one component that is well away from
// zero and divides by it, which keeps the rest accurate. s is four times that component: a half
// turn about y has the diagonal -1, 1, -1, so s = 4 and y = 1.
static Quaternion fromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Columns are the rotated axes.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::lookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // up is parallel to forward: rotate from +z straight onto f
        return fromToRotation(Vector3::forward(), f);
    }
    r = r.normalized();
    // Recomputed from f and r, so up is just a hint and need not be perpendicular to forward.
    Vector3 u = Vector3::cross(f, r);
    return fromBasis(r, u, f);
}

Quaternion Quaternion::fromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::dot(a, b);
    if (d >= 1.0f - 1e-7f) return identity();
    // Opposite vectors have no unique axis and their cross product vanishes, so any perpendicular
    // will do; up stands in when a lies along right.
    if (d <= -1.0f + 1e-7f) {
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
        return angleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::cross(a, b);
    // The cross product has the sine as its length and 1 + d is the matching w, so normalising
    // gives the half-angle quaternion without trigonometry. Right to up: (0, 0, 1, 1) becomes (0,
    // 0, 0.707, 0.707).
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::slerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float c = dot(a, b);
    if (c < 0) { // take the shorter way round
        b = {-b.x, -b.y, -b.z, -b.w};
        c = -c;
    }
    float k0, k1;
    // Below roughly 3.6 degrees of rotation the sine gets too small to divide by accurately;
    // linear weights are close enough, and normalising restores the length.
    if (c > 0.9995f) {
        k0 = 1 - t;
        k1 = t;
    } else {
        float theta = std::acos(c);
        float s = std::sin(theta);
        k0 = std::sin((1 - t) * theta) / s;
        k1 = std::sin(t * theta) / s;
    }
    return Quaternion{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1}
        .normalized();
}

Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& b, float t) {
    return slerpUnclamped(a, b, Mathf::clamp01(t));
}

Quaternion Quaternion::lerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Mathf::clamp01(t);
    Quaternion b = bIn;
    if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(dot(a.normalized(), b.normalized()));
    d = Mathf::clamp(d, 0.0f, 1.0f);
    // The dot product is the cosine of half the angle, hence the 2. Differences below about 0.16
    // degrees read as 0, which makes rotateTowards land on its target.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float a = angle(from, to);
    if (a == 0.0f) return to;
    return slerpUnclamped(from, to, Mathf::clamp01(maxDegrees / a));
}

// Each axis runs separately with its own velocity component and no speed limit.
Vector3 Vector3::smoothDamp(const Vector3& current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime) {
    return {Mathf::smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            Mathf::smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            Mathf::smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

} // namespace engine
