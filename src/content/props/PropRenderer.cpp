/*
 * Turns coloured vertex data into meshes and draws them on objects with one of five shared
 * materials. The plain calls copy finished data into a mesh at once, while the deferred ones hand
 * over a maker that fills the mesh later; both end in addRenderer. An object with several levels
 * also gets a LodGroup, whose first mesh is the one its renderer already holds. The glow has no
 * flag of its own: it is simply which of the two marker materials a renderer carries, so setGlow
 * and glowing compare material pointers.
 */
#include "content/props/PropRenderer.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::Color;
using engine::Material;

namespace {

// Shared by every prop: the colours are in the meshes, so these stay white.
struct Materials {
    std::shared_ptr<Material> lit, unlit, water, glowDim, glowBright;
    Materials() {
        lit = Material::create("Prop");
        unlit = Material::create("Prop Unlit");
        unlit->setLit(false);
        water = Material::create("Water", Color{1, 1, 1, 0.85f});
        water->setTransparent(true);
        glowDim = Material::create("Marker");
        glowDim->setDoubleSided(true);
        glowBright = Material::create("Marker Next");
        glowBright->setDoubleSided(true);
        glowBright->setEmission({0.75f, 0.6f, 0.25f});
    }
    const std::shared_ptr<Material>& of(Surface s) const {
        switch (s) {
        case Surface::Lit:
            return lit;
        case Surface::Unlit:
            return unlit;
        case Surface::Water:
            return water;
        case Surface::Glow:
            return glowDim;
        }
        // Reached only by a value outside the enum, which gets the ordinary look.
        return lit;
    }
};

// Built on the first call and kept for the rest of the run. There must be just one set, since the
// glow test depends on pointer identity.
const Materials& materials() {
    static const Materials m;
    return m;
}

} // namespace

namespace {

// Copies the arrays because the caller keeps its data. Bounds come last, as they are worked out
// from the vertices.
std::shared_ptr<engine::Mesh> toMesh(const std::string& name, const MeshData& data) {
    auto mesh = engine::Mesh::create(name);
    mesh->vertices = data.vertices;
    mesh->normals = data.normals;
    mesh->colors = data.colors;
    mesh->indices = data.indices;
    mesh->recalculateBounds();
    return mesh;
}

// The closure owns the maker, so whatever the maker captured by reference must still be alive when
// the mesh is finally filled.
std::shared_ptr<engine::Mesh> deferredMesh(const std::string& name, PropRenderer::MeshMaker make) {
    return engine::Mesh::deferred(name, [make = std::move(make)](engine::Mesh& mesh) {
        MeshData data = make();
        mesh.vertices = std::move(data.vertices);
        mesh.normals = std::move(data.normals);
        mesh.colors = std::move(data.colors);
        mesh.indices = std::move(data.indices);
        mesh.recalculateBounds();
    });
}

void addRenderer(engine::GameObject& obj, std::shared_ptr<engine::Mesh> mesh, Surface surface) {
    auto& r = obj.addComponent<engine::MeshRenderer>(std::move(mesh), materials().of(surface));
    // Flat ground and paint catch no useful shadow; the renderer decides for the rest.
    r.setCastShadows(surface != Surface::Water);
}

} // namespace

void PropRenderer::attachDeferred(engine::GameObject& obj, MeshMaker make, Surface surface) {
    addRenderer(obj, deferredMesh(obj.name(), std::move(make)), surface);
}

void PropRenderer::attachDeferredLevels(engine::GameObject& obj, std::vector<DeferredLevel> levels,
                                        Surface surface) {
    // Only the presence of the first maker can be checked here; whether its mesh is empty is not
    // known until it runs.
    if (levels.empty() || !levels[0].make) return;
    std::vector<engine::LodGroup::Level> lods;
    for (DeferredLevel& level : levels)
        lods.push_back({level.make ? deferredMesh(obj.name(), std::move(level.make)) : nullptr, level.until});
    // The renderer takes its own share of the first mesh, so this has to come before the levels
    // are moved away below.
    addRenderer(obj, lods[0].mesh, surface);
    // A single level needs no group, and its distance is then ignored.
    if (lods.size() > 1) obj.addComponent<engine::LodGroup>().setLevels(std::move(lods));
}

void PropRenderer::attachLevels(engine::GameObject& obj, const std::vector<Level>& levels, Surface surface) {
    // An empty first level means no renderer at all, even when later levels have shapes.
    if (levels.empty() || levels[0].mesh.empty()) return;
    attach(obj, levels[0].mesh, surface);
    if (levels.size() == 1) return;
    std::vector<engine::LodGroup::Level> lods;
    for (size_t i = 0; i < levels.size(); ++i) {
        // Level 0 takes back the mesh attach has just made instead of building a second copy. A
        // later empty level becomes null.
        std::shared_ptr<engine::Mesh> mesh =
            i == 0 ? obj.getComponent<engine::MeshRenderer>()->mesh()
                   : (levels[i].mesh.empty() ? nullptr : toMesh(obj.name(), levels[i].mesh));
        lods.push_back({std::move(mesh), levels[i].until});
    }
    obj.addComponent<engine::LodGroup>().setLevels(std::move(lods));
}

void PropRenderer::attach(engine::GameObject& obj, const MeshData& data, Surface surface) {
    if (data.empty()) return;
    addRenderer(obj, toMesh(obj.name(), data), surface);
}

void PropRenderer::setGlow(engine::GameObject& obj, bool bright) {
    const Materials& m = materials();
    for (engine::MeshRenderer* r : obj.getComponentsInChildren<engine::MeshRenderer>(true)) {
        // Renderers with any other material are passed over, so the lit or unlit parts of a marker
        // keep their look.
        auto current = r->sharedMaterial();
        if (current == m.glowDim || current == m.glowBright)
            r->setSharedMaterial(bright ? m.glowBright : m.glowDim);
    }
}

bool PropRenderer::glowing(const engine::GameObject& obj) {
    for (engine::MeshRenderer* r : obj.getComponentsInChildren<engine::MeshRenderer>(true))
        if (r->sharedMaterial() == materials().glowBright) return true;
    return false;
}

int PropRenderer::triangleCount(const engine::GameObject& obj) {
    int n = 0;
    for (engine::MeshRenderer* r : obj.getComponentsInChildren<engine::MeshRenderer>(true)) {
        // What an object with levels draws nearest, whichever level the camera left it at.
        const engine::LodGroup* lod = r->getComponent<engine::LodGroup>();
        const engine::Mesh* mesh =
            lod && !lod->levels().empty() ? lod->levels()[0].mesh.get() : r->mesh().get();
        if (mesh) n += static_cast<int>(mesh->triangleCount());
    }
    return n;
}

} // namespace content
