#pragma once
// Builds flat-shaded low-poly geometry: every triangle gets its own three vertices with the
// face normal and the current colour. Shapes are placed through the current transform
// (position, rotation, scale), so a prop is written in its own local coordinates.
#include "content/props/MeshData.h"
#include "engine/math/Quaternion.h"

namespace content {

class FlatMeshBuilder {
  public:
    void setColor(const engine::Color& c) { color_ = c; }
    const engine::Color& color() const { return color_; }
    void setTransform(const engine::Vector3& position,
                      const engine::Quaternion& rotation = engine::Quaternion::identity(),
                      const engine::Vector3& scale = engine::Vector3::one());
    void resetTransform() { setTransform(engine::Vector3::zero()); }

    // Wound so that cross(b - a, c - a) points out of the face, as Mesh::recalculateNormals
    // has it (clockwise seen from outside, with the engine's left-handed axes).
    void triangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c);
    void quad(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
              const engine::Vector3& d);
    // A flat rectangle on y = `y`, facing up: x in [x0, x1], z in [z0, z1].
    void flatRect(float x0, float z0, float x1, float z1, float y);
    // Axis-aligned box (in the current transform); `bottom` adds the underside.
    void box(const engine::Vector3& center, const engine::Vector3& size, bool bottom = false);
    // Upright prism of `sides` sides from y0 to y1 (radius r0 at the bottom, r1 at the top);
    // r1 = 0 makes a cone. `cap` closes the top.
    void prism(const engine::Vector3& base, int sides, float r0, float r1, float height, bool cap = true,
               float phaseDeg = 0.0f);
    // A ring in the local x-y plane around the z axis (a checkpoint ring faces +z).
    void torus(const engine::Vector3& center, float radius, float tube, int segments, int sides);

    MeshData& data() { return data_; }
    const MeshData& data() const { return data_; }
    MeshData take() { return std::move(data_); }

  private:
    engine::Vector3 apply(const engine::Vector3& p) const;

    MeshData data_;
    engine::Color color_ = engine::Color::white();
    engine::Vector3 position_;
    engine::Quaternion rotation_;
    engine::Vector3 scale_{1, 1, 1};
};

} // namespace content
