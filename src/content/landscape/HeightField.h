#pragma once
// A square grid of ground heights in world units. Sample (i, j) lies at x = originX + i * cellX,
// z = originZ + j * cellZ; rows run along z, as the terrain collider takes them. Every cell is two
// triangles split along the diagonal from (i, j) to (i+1, j+1), the same split the render mesh
// and the physics height field use, so heightAt() is the height a ray cast finds.
#include <cstddef>
#include <vector>

namespace content {

class HeightField {
  public:
    HeightField() = default;
    HeightField(int samplesX, int samplesZ, float originX, float originZ, float sizeX, float sizeZ);

    int samplesX() const { return nx_; }
    int samplesZ() const { return nz_; }
    float originX() const { return x0_; }
    float originZ() const { return z0_; }
    float sizeX() const { return sx_; }
    float sizeZ() const { return sz_; }
    float cellX() const { return nx_ > 1 ? sx_ / static_cast<float>(nx_ - 1) : 0.0f; }
    float cellZ() const { return nz_ > 1 ? sz_ / static_cast<float>(nz_ - 1) : 0.0f; }

    float at(int i, int j) const { return h_[static_cast<size_t>(j) * nx_ + i]; }
    void set(int i, int j, float h) { h_[static_cast<size_t>(j) * nx_ + i] = h; }
    float sampleX(int i) const { return x0_ + static_cast<float>(i) * cellX(); }
    float sampleZ(int j) const { return z0_ + static_cast<float>(j) * cellZ(); }
    const std::vector<float>& heights() const { return h_; }

    bool contains(float x, float z) const { return x >= x0_ && z >= z0_ && x <= x0_ + sx_ && z <= z0_ + sz_; }
    // Height of the triangulated surface; outside the grid the nearest edge is used.
    float heightAt(float x, float z) const;
    float minHeight() const;
    float maxHeight() const;

  private:
    int nx_ = 0, nz_ = 0;
    float x0_ = 0, z0_ = 0, sx_ = 0, sz_ = 0;
    std::vector<float> h_;
};

} // namespace content
