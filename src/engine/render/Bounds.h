/*
 * Only the centre and half-size are stored; work on corners goes through min() and max(), and
 * growing a box rebuilds it with fromMinMax. Moving a box by a matrix skips the corners and
 * computes the new centre and half-size directly.
 */
#pragma once
// An axis-aligned box: centre and half-size.
#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    Bounds() = default;
    // Takes the full size: a size of 4 along x is stored as an extent of 2.
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds fromMinMax(Vector3 mn, Vector3 mx) { return Bounds((mn + mx) * 0.5f, mx - mn); }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // The current box stays inside the result, so start from a box at the first point, not a
    // default one.
    void encapsulate(Vector3 p) { *this = fromMinMax(Vector3::min(min(), p), Vector3::max(max(), p)); }
    void encapsulate(const Bounds& b) {
        *this = fromMinMax(Vector3::min(min(), b.min()), Vector3::max(max(), b.max()));
    }
    bool contains(Vector3 p) const {
        Vector3 a = min(), b = max();
        return p.x >= a.x && p.y >= a.y && p.z >= a.z && p.x <= b.x && p.y <= b.y && p.z <= b.z;
    }
    // Boxes that only touch count as intersecting, as every comparison includes equality.
    bool intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // The box around this box after an affine transform (world bounds of a renderer).
    Bounds transformed(const Matrix4x4& m) const {
        Vector3 c = m.multiplyPoint3x4(center);
        Vector3 e;
        // Absolute values keep rotated axes from cancelling: unit extents turned 45 degrees about
        // z give 0.707 + 0.707 = 1.414 along x.
        for (int r = 0; r < 3; ++r)
            e[r] = std::fabs(m.at(r, 0)) * extents.x + std::fabs(m.at(r, 1)) * extents.y +
                   std::fabs(m.at(r, 2)) * extents.z;
        Bounds out;
        out.center = c;
        out.extents = e;
        return out;
    }
};

} // namespace engine
