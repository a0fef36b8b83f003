/*
 * Ties a shared mesh to a renderer and reports its bounds in world space, building a deferred mesh
 * when they are asked for.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    if (material) setSharedMaterial(std::move(material));
}

Bounds MeshRenderer::worldBounds() const {
    const Transform& t = transform();
    // With no mesh, a box of zero size at the object's position stands in.
    if (!mesh_) return Bounds(t.position(), Vector3::zero());
    return mesh_->bounds().transformed(t.localToWorldMatrix());
}

} // namespace engine
