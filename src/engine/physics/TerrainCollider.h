#pragma once
// A height field. The object's position is the terrain's corner at x = 0, z = 0; the field
// spans size.x by size.z from there, heights 0..size.y. The object's rotation and scale are
// not used. Each grid cell is split into two triangles along the diagonal from (x, z) to
// (x + 1, z + 1); sampleHeight follows the same surface.
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class TerrainCollider : public Collider {
  public:
    // heights: samplesX * samplesZ values, row-major (z, then x), in world units 0..size.y.
    // Bad input (too few samples, a wrong count, non-finite values) is logged; the terrain then
    // falls back to flat ground, and heights outside 0..size.y are clamped.
    void setHeights(int samplesX, int samplesZ, std::vector<float> heights, const Vector3& size);
    // Height of the surface above the terrain's corner at a world x, z (clamped to the field).
    float sampleHeight(const Vector3& worldPosition) const;
    Vector3 size() const { return data_ ? data_->size : Vector3{}; }

  private:
    ColliderShape describeShape() const override;
    std::shared_ptr<const HeightFieldData> data_;
};

} // namespace engine
