/*
 * Keeps vertex and index buffers for meshes, keyed by the mesh's address. get() checks that the
 * entry still belongs to that mesh, throws its buffers away when the version has changed, measures
 * the mesh again and uploads the form asked for if it is not there yet. Entries hold the mesh
 * weakly, so the cache does not keep it alive; collect() frees the buffers of dead ones. Whatever
 * uploads or releases needs the GL context to be current.
 */
#include "platform/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace platform {

namespace {
// One interleaved vertex of 36 bytes (12 + 12 + 8 + 4). Both forms share it, and setAttributes()
// describes the same fields to GL, so change the two together.
struct Vertex {
    float pos[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};
// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
uint8_t unorm(float v) {
    return uint8_t(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
}

// Position i must exist; a missing uv becomes the default Vector2 and a missing colour white, so
// shorter arrays are fine.
Vertex vertexOf(const engine::Mesh& m, size_t i, engine::Vector3 n) {
    Vertex v;
    v.pos[0] = m.vertices[i].x, v.pos[1] = m.vertices[i].y, v.pos[2] = m.vertices[i].z;
    v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
    engine::Vector2 uv = i < m.uv.size() ? m.uv[i] : engine::Vector2{};
    v.uv[0] = uv.x, v.uv[1] = uv.y;
    engine::Color c = i < m.colors.size() ? m.colors[i] : engine::Color::white();
    v.color[0] = unorm(c.r), v.color[1] = unorm(c.g), v.color[2] = unorm(c.b), v.color[3] = unorm(c.a);
    return v;
}

void setAttributes() {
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
    // GL_TRUE turns the bytes 0..255 back into 0..1 for the shader.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
}
} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [k, e] : entries_)
        release(e.gl);
}

// The reset to a blank GlMesh matters as much as the deletes: get() takes a zero vao or facetVao
// as "not uploaded".
void GlMeshCache::release(GlMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    if (m.facetVao) glDeleteVertexArrays(1, &m.facetVao);
    if (m.facetVbo) glDeleteBuffers(1, &m.facetVbo);
    m = GlMesh{};
}

void GlMeshCache::uploadIndexed(GlMesh& gl, const engine::Mesh& m) {
    std::vector<Vertex> verts(m.vertices.size());
    for (size_t i = 0; i < verts.size(); ++i)
        verts[i] = vertexOf(m, i, i < m.normals.size() ? m.normals[i] : engine::Vector3::up());
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.vbo);
    glGenBuffers(1, &gl.ibo);
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(Vertex)), verts.data(), GL_STATIC_DRAW);
    // Bound while the vertex array is, which records the index buffer as part of its state.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    setAttributes();
    glBindVertexArray(0);
}

void GlMeshCache::uploadFaceted(GlMesh& gl, const engine::Mesh& m) {
    // One vertex per index, since a corner shared by two faces needs a normal for each: a quad
    // with indices 0 1 2 0 2 3 grows from 4 vertices to 6.
    std::vector<Vertex> verts(m.indices.size());
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        // Unnormalised: the shader normalises after the normal matrix, and the lighting faces
        // the normal towards the viewer, so the winding does not matter.
        engine::Vector3 n =
            engine::Vector3::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        verts[t] = vertexOf(m, a, n);
        verts[t + 1] = vertexOf(m, b, n);
        verts[t + 2] = vertexOf(m, c, n);
    }
    glGenVertexArrays(1, &gl.facetVao);
    glGenBuffers(1, &gl.facetVbo);
    glBindVertexArray(gl.facetVao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.facetVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(Vertex)), verts.data(), GL_STATIC_DRAW);
    setAttributes();
    glBindVertexArray(0);
}

// Edges are compared by squared length and the root is taken once at the end: a 3-4-5 triangle
// gives 25, then 5.
void GlMeshCache::measure(GlMesh& gl, const engine::Mesh& m) {
    float longest = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const engine::Vector3& a = m.vertices[m.indices[t]];
        const engine::Vector3& b = m.vertices[m.indices[t + 1]];
        const engine::Vector3& c = m.vertices[m.indices[t + 2]];
        longest = std::max({longest, (b - a).sqrMagnitude(), (c - b).sqrMagnitude(), (a - c).sqrMagnitude()});
    }
    gl.longestEdge = std::sqrt(longest);
    float minAlpha = 1;
    for (const engine::Color& c : m.colors)
        minAlpha = std::min(minAlpha, c.a);
    gl.minAlpha = minAlpha;
    gl.indexCount = uint32_t(m.indices.size());
}

const GlMesh* GlMeshCache::get(const std::shared_ptr<engine::Mesh>& mesh, Form form) {
    if (!mesh) return nullptr;
    mesh->realize(); // a deferred mesh is made when first drawn
    Entry& e = entries_[mesh.get()];
    if (e.mesh.expired() || e.mesh.lock() != mesh) { // a new mesh at a reused address
        release(e.gl);
        e = Entry{};
        e.mesh = mesh;
    }
    if (e.gl.version != mesh->version()) { // new or changed: both forms are stale
        release(e.gl);
        e.gl.version = mesh->version();
        e.usable = mesh->valid() && !mesh->indices.empty();
        // A valid mesh without indices is skipped silently. invalidLogged survives version
        // changes, so a mesh that stays broken while it is edited warns once.
        if (!e.usable && !e.invalidLogged && !mesh->valid()) {
            engine::Log::warning(
                engine::Log::cat("mesh \"", mesh->name, "\" has inconsistent arrays or indices; not drawn"));
            e.invalidLogged = true;
        }
        if (e.usable) measure(e.gl, *mesh);
    }
    if (!e.usable) return nullptr;
    const engine::Mesh& m = *mesh;
    if (form == Form::Indexed && !e.gl.vao) uploadIndexed(e.gl, m);
    if (form == Form::Faceted && !e.gl.facetVao) uploadFaceted(e.gl, m);
    // Points into the map, whose elements do not move when others are added. It holds until
    // collect() erases the entry; a later get() after a version change rewrites its contents.
    return &e.gl;
}

void GlMeshCache::collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            release(it->second.gl);
            // erase() invalidates the current iterator and returns the next one, so the loop
            // advances here instead.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
