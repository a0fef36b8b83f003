#pragma once
// A triangle mesh in the object's local space (runways, buildings). Meant for static
// geometry: on a moving body it collides with primitive shapes only and adds no mass.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    // Three indices per triangle. Triangles with an index out of range are dropped with a log
    // line; an incomplete last triangle too.
    void setMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    int triangleCount() const { return mesh_ ? static_cast<int>(mesh_->indices.size() / 3) : 0; }

  private:
    ColliderShape describeShape() const override;
    std::shared_ptr<const TriangleMeshData> mesh_;
};

} // namespace engine
