#pragma once
// GPU copies of meshes, uploaded on first draw and again whenever the mesh's version moves.
// Entries whose mesh is gone are dropped by collect().
//
// A mesh has two GPU forms, each uploaded only once something draws with it: the indexed one
// (shared vertices, the mesh as it is) and the faceted one (three vertices of its own per
// triangle carrying the face normal), which lets flat-shaded lighting be worked out once per
// vertex instead of once per pixel.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class Mesh;
}

namespace platform {

struct GlMesh {
    unsigned int vao = 0, vbo = 0, ibo = 0;
    // Faceted form: vertex i is corner i of the index list, drawn without indices.
    unsigned int facetVao = 0, facetVbo = 0;
    uint32_t indexCount = 0;
    uint64_t version = 0;
    // The longest triangle edge in the mesh's own units (how far per-vertex fog may stretch).
    float longestEdge = 0;
    // The lowest vertex colour alpha (1 without colours): whether an opaque draw can cut holes.
    float minAlpha = 1;
};

class GlMeshCache {
  public:
    // Measured only (edges, alpha) with None; uploaded in the form asked for otherwise.
    enum class Form { None, Indexed, Faceted };

    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();
    // Null for an invalid or empty mesh (logged once per mesh). The returned entry has the
    // asked form uploaded; the other form may be missing.
    const GlMesh* get(const std::shared_ptr<engine::Mesh>& mesh, Form form = Form::Indexed);
    void collect();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<engine::Mesh> mesh;
        GlMesh gl;
        bool invalidLogged = false;
        bool usable = false;
    };
    static void release(GlMesh& m);
    static void measure(GlMesh& gl, const engine::Mesh& m);
    static void uploadIndexed(GlMesh& gl, const engine::Mesh& m);
    static void uploadFaceted(GlMesh& gl, const engine::Mesh& m);
    std::unordered_map<const engine::Mesh*, Entry> entries_;
};

} // namespace platform
