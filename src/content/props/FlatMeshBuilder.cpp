/*
 * Collects coloured triangles for a mesh, with every shape broken down into calls to triangle(),
 * the one place here that writes to the arrays. The transform and colour in force at the time of a
 * call are baked into its vertices, so they must be set before the shape is added and later
 * changes leave earlier shapes alone.
 */
#include "content/props/FlatMeshBuilder.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace content {

using engine::Vector3;

void FlatMeshBuilder::setTransform(const Vector3& position, const engine::Quaternion& rotation,
                                   const Vector3& scale) {
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
}

Vector3 FlatMeshBuilder::apply(const Vector3& p) const {
    // Scale comes first, then rotation, then position, so the scale acts along the prop's own
    // axes.
    return position_ + rotation_ * Vector3::scale(p, scale_);
}

void FlatMeshBuilder::triangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 wa = apply(a), wb = apply(b), wc = apply(c);
    // The normal is taken from the transformed corners, so it stays right under uneven scale;
    // mirroring one axis would turn it inward.
    Vector3 n = Vector3::cross(wb - wa, wc - wa);
    if (n.sqrMagnitude() < 1e-12f) return; // degenerate: nothing to draw or collide with
    n = n.normalized();
    auto base = static_cast<uint32_t>(data_.vertices.size());
    for (const Vector3& v : {wa, wb, wc}) {
        data_.vertices.push_back(v);
        data_.normals.push_back(n);
        data_.colors.push_back(color_);
    }
    data_.indices.insert(data_.indices.end(), {base, base + 1, base + 2});
}

// The corners go round the face in order and should lie in one plane, since each half gets its own
// normal.
void FlatMeshBuilder::quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void FlatMeshBuilder::flatRect(float x0, float z0, float x1, float z1, float y) {
    quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0});
}

void FlatMeshBuilder::box(const Vector3& c, const Vector3& s, bool bottom) {
    float x0 = c.x - s.x * 0.5f, x1 = c.x + s.x * 0.5f;
    float y0 = c.y - s.y * 0.5f, y1 = c.y + s.y * 0.5f;
    float z0 = c.z - s.z * 0.5f, z1 = c.z + s.z * 0.5f;
    quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}); // top
    quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}); // +z
    quad({x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}); // -z
    quad({x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}); // +x
    quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}); // -x
    if (bottom) quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1});
}

// The radii reach to the corners, not the flat sides: four sides at radius 1 are 1.41 wide. A
// phase of 45 degrees then turns those sides square to the x and z axes. The underside is left
// open.
void FlatMeshBuilder::prism(const Vector3& base, int sides, float r0, float r1, float height, bool cap,
                            float phaseDeg) {
    if (sides < 3) sides = 3;
    Vector3 top = base + Vector3{0, height, 0};
    for (int k = 0; k < sides; ++k) {
        float a0 =
            (phaseDeg + 360.0f * static_cast<float>(k) / static_cast<float>(sides)) * engine::Mathf::Deg2Rad;
        float a1 = (phaseDeg + 360.0f * static_cast<float>(k + 1) / static_cast<float>(sides)) *
                   engine::Mathf::Deg2Rad;
        Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        Vector3 b0 = base + d0 * r0, b1 = base + d1 * r0;
        // A cone ends in a point, so `cap` has no effect on it.
        if (r1 <= 0.0f) {
            triangle(b1, b0, top);
        } else {
            Vector3 t0 = top + d0 * r1, t1 = top + d1 * r1;
            quad(b1, b0, t0, t1);
            if (cap) triangle(top, t1, t0);
        }
    }
}

// `radius` runs to the middle of the tube, so the hole's corners lie at radius - tube.
void FlatMeshBuilder::torus(const Vector3& c, float radius, float tube, int segments, int sides) {
    auto point = [&](int s, int t) {
        float a = 2.0f * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        float b = 2.0f * engine::Mathf::PI * static_cast<float>(t) / static_cast<float>(sides);
        float r = radius + tube * std::cos(b);
        return c + Vector3{r * std::cos(a), r * std::sin(a), tube * std::sin(b)};
    };
    for (int s = 0; s < segments; ++s)
        for (int t = 0; t < sides; ++t)
            quad(point(s, t), point(s + 1, t), point(s + 1, t + 1), point(s, t + 1));
}

} // namespace content
