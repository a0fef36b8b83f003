#pragma once
// GPU copies of meshes, uploaded on first draw and again whenever the mesh's version moves.
// Entries whose mesh is gone are dropped by collect().
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class Mesh;
}

namespace platform {

struct GlMesh {
    unsigned int vao = 0, vbo = 0, ibo = 0;
    uint32_t indexCount = 0;
    uint64_t version = 0;
};

class GlMeshCache {
  public:
    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // Null for an invalid or empty mesh (logged once per mesh).
    const GlMesh* get(const std::shared_ptr<engine::Mesh>& mesh);
    void collect();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<engine::Mesh> mesh;
        GlMesh gl;
        bool invalidLogged = false;
    };
    static void release(GlMesh& m);
    std::unordered_map<const engine::Mesh*, Entry> entries_;
};

} // namespace platform
