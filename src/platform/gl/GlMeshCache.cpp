#include "platform/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace platform {

namespace {
struct Vertex {
    float pos[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};
uint8_t unorm(float v) {
    return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
}
} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [k, e] : entries_)
        release(e.gl);
}

void GlMeshCache::release(GlMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    m = GlMesh{};
}

const GlMesh* GlMeshCache::get(const std::shared_ptr<engine::Mesh>& mesh) {
    if (!mesh) return nullptr;
    Entry& e = entries_[mesh.get()];
    if (e.mesh.expired() || e.mesh.lock() != mesh) { // a new mesh at a reused address
        release(e.gl);
        e = Entry{};
        e.mesh = mesh;
    }
    if (e.gl.vao && e.gl.version == mesh->version()) return &e.gl;
    if (!mesh->valid() || mesh->indices.empty()) {
        if (!e.invalidLogged && !mesh->valid())
            engine::Log::warning(
                engine::Log::cat("mesh \"", mesh->name, "\" has inconsistent arrays or indices; not drawn"));
        e.invalidLogged = true;
        e.gl.version = mesh->version();
        return nullptr;
    }
    const engine::Mesh& m = *mesh;
    std::vector<Vertex> verts(m.vertices.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        Vertex& v = verts[i];
        v.pos[0] = m.vertices[i].x, v.pos[1] = m.vertices[i].y, v.pos[2] = m.vertices[i].z;
        engine::Vector3 n = i < m.normals.size() ? m.normals[i] : engine::Vector3::up();
        v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
        engine::Vector2 uv = i < m.uv.size() ? m.uv[i] : engine::Vector2{};
        v.uv[0] = uv.x, v.uv[1] = uv.y;
        engine::Color c = i < m.colors.size() ? m.colors[i] : engine::Color::white();
        v.color[0] = unorm(c.r), v.color[1] = unorm(c.g), v.color[2] = unorm(c.b), v.color[3] = unorm(c.a);
    }
    if (!e.gl.vao) {
        glGenVertexArrays(1, &e.gl.vao);
        glGenBuffers(1, &e.gl.vbo);
        glGenBuffers(1, &e.gl.ibo);
    }
    glBindVertexArray(e.gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(Vertex)), verts.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    e.gl.indexCount = uint32_t(m.indices.size());
    e.gl.version = m.version();
    return &e.gl;
}

void GlMeshCache::collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            release(it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
