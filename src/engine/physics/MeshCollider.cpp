/*
 * Turns raw vertex and index lists into checked triangle data, which describeShape later hands to
 * the world by shared pointer. Until setMesh has run, that pointer is null.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
    auto data = std::make_shared<TriangleMeshData>();
    data->vertices = std::move(vertices);
    // A non-finite vertex is moved to the origin, not erased, because erasing it would shift the
    // vertices that later indices refer to.
    for (Vector3& v : data->vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) v = Vector3::zero();
    // Integer division cuts off an incomplete last triangle: 8 indices give whole = 6 and dropped
    // = 2.
    size_t whole = indices.size() / 3 * 3;
    size_t dropped = indices.size() - whole;
    data->indices.reserve(whole);
    const size_t n = data->vertices.size();
    for (size_t i = 0; i < whole; i += 3) {
        if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) {
            dropped += 3;
            continue;
        }
        data->indices.insert(data->indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    if (dropped > 0)
        Log::warning(Log::cat("MeshCollider of \"", gameObject().name(), "\": dropped ", dropped,
                              " indices of incomplete or out-of-range triangles"));
    // The finished data replaces the old block instead of editing it, so a shape still holding the
    // old pointer keeps consistent data.
    mesh_ = std::move(data);
    shapeChanged();
}

ColliderShape MeshCollider::describeShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.center = center();
    s.mesh = mesh_;
    return s;
}

} // namespace engine
