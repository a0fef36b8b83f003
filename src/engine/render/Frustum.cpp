/*
 * Turns a clip matrix into six planes facing inwards, then tests boxes and points by their signed
 * distance to each, stopping at the first plane that rules them out.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4x4& m) {
    // Gribb-Hartmann: each plane is the fourth row plus or minus one of the others.
    auto row = [&](int r) { return std::array<float, 4>{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    auto r3 = row(3);
    for (int i = 0; i < 6; ++i) {
        // i / 2 picks the axis and the parity of i the sign: i = 3 is row 3 minus row 1, the top
        // plane.
        auto r = row(i / 2);
        float s = (i % 2 == 0) ? 1.0f : -1.0f;
        Plane p;
        p.n = {r3[0] + s * r[0], r3[1] + s * r[1], r3[2] + s * r[2]};
        p.d = r3[3] + s * r[3];
        float len = p.n.magnitude();
        if (len > 0) {
            p.n = p.n / len;
            p.d /= len;
        }
        planes_[size_t(i)] = p;
    }
}

bool Frustum::intersects(const Bounds& b) const {
    for (const Plane& p : planes_) {
        // The box's reach along the normal: n = (0.6, 0.8, 0) with extents (1, 1, 1) gives 1.4, so
        // a centre 1.4 behind the plane still passes.
        float r =
            std::fabs(p.n.x) * b.extents.x + std::fabs(p.n.y) * b.extents.y + std::fabs(p.n.z) * b.extents.z;
        if (Vector3::dot(p.n, b.center) + p.d < -r) return false;
    }
    return true;
}

bool Frustum::contains(const Vector3& pt) const {
    for (const Plane& p : planes_)
        if (Vector3::dot(p.n, pt) + p.d < 0) return false;
    return true;
}

} // namespace engine
