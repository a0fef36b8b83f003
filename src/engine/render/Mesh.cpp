/*
 * Fills, edits and checks the arrays of a triangle mesh, which may be built late from a stored
 * function. Methods that read or change geometry call realize() first, so a deferred mesh has its
 * data before it is touched. Edits end in markChanged(), directly or through recalculateBounds(),
 * and the raised version tells a backend to upload again. An empty submesh list stands for one
 * range over all indices, and the submesh methods and append() rely on that.
 */
#include "engine/render/Mesh.h"

#include <limits>

namespace engine {

std::shared_ptr<Mesh> Mesh::deferred(std::string n, std::function<void(Mesh&)> make) {
    auto mesh = create(std::move(n));
    mesh->make_ = std::move(make);
    return mesh;
}

void Mesh::runMake() const {
    // Taken out first: whatever `make` calls on the mesh sees it made already.
    std::function<void(Mesh&)> make = std::move(make_);
    // A moved-from std::function may still hold something, so it is nulled explicitly. Without
    // this, realize() called from inside `make` could run it again.
    make_ = nullptr;
    // Every mesh is made non-const (create()), so filling it here is sound.
    make(const_cast<Mesh&>(*this));
}

SubMesh Mesh::subMesh(int i) const {
    realize();
    if (submeshes.empty()) return i == 0 ? SubMesh{0, uint32_t(indices.size())} : SubMesh{};
    if (i < 0 || i >= int(submeshes.size())) return {};
    return submeshes[size_t(i)];
}

void Mesh::addSubMesh(const std::vector<uint32_t>& tris) {
    realize();
    // The unwritten whole-mesh range becomes a real entry before the first one is added, or the
    // older triangles would belong to no submesh. With 36 indices present, adding 6 gives {0, 36}
    // and {36, 6}.
    if (submeshes.empty() && !indices.empty()) submeshes.push_back({0, uint32_t(indices.size())});
    submeshes.push_back({uint32_t(indices.size()), uint32_t(tris.size())});
    indices.insert(indices.end(), tris.begin(), tris.end());
    markChanged();
}

void Mesh::recalculateNormals() {
    realize();
    normals.assign(vertices.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Triangles naming a missing vertex are skipped, not read out of bounds.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger triangles weigh more in the sum.
        Vector3 n = Vector3::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) {
        float m = n.magnitude();
        // A vertex with no triangles, or whose normals cancel out, would divide by zero here, so
        // it points up.
        n = m > 1e-12f ? n / m : Vector3::up();
    }
    markChanged();
}

void Mesh::recalculateBounds() {
    realize();
    if (vertices.empty()) {
        bounds_ = Bounds();
    } else {
        // Starting from a real vertex keeps the origin out of the box when the mesh lies away from
        // it.
        Vector3 mn = vertices[0], mx = vertices[0];
        for (const Vector3& v : vertices) {
            mn = Vector3::min(mn, v);
            mx = Vector3::max(mx, v);
        }
        bounds_ = Bounds::fromMinMax(mn, mx);
    }
    markChanged();
}

void Mesh::append(const Mesh& other, const Matrix4x4& m, Color tint) {
    realize();
    other.realize();
    // Taken before any vertex is pushed, because the other mesh's indices are shifted by it below.
    const uint32_t base = uint32_t(vertices.size());
    // A mesh without vertices counts as having every array, since there is nothing to back-fill.
    const bool hadNormals = !normals.empty() || vertices.empty();
    const bool hadUv = !uv.empty() || vertices.empty();
    const bool hadColors = !colors.empty() || vertices.empty();
    // Fill arrays the other has and this one lacks, so both stay one entry per vertex.
    if (!other.normals.empty() && !hadNormals) normals.assign(vertices.size(), Vector3::up());
    if (!other.uv.empty() && !hadUv) uv.assign(vertices.size(), Vector2{});
    if ((!other.colors.empty() || tint != Color::white()) && !hadColors)
        colors.assign(vertices.size(), Color::white());

    Matrix4x4 nm = m.inverse();
    for (size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(m.multiplyPoint3x4(other.vertices[i]));
        if (!normals.empty() || (!other.normals.empty())) {
            Vector3 n = i < other.normals.size() ? other.normals[i] : Vector3::up();
            // Normals go through the inverse transpose so scaled props stay lit correctly.
            Vector3 t{nm.at(0, 0) * n.x + nm.at(1, 0) * n.y + nm.at(2, 0) * n.z,
                      nm.at(0, 1) * n.x + nm.at(1, 1) * n.y + nm.at(2, 1) * n.z,
                      nm.at(0, 2) * n.x + nm.at(1, 2) * n.y + nm.at(2, 2) * n.z};
            normals.push_back(t.normalized());
        }
        if (!uv.empty() || !other.uv.empty()) uv.push_back(i < other.uv.size() ? other.uv[i] : Vector2{});
        if (!colors.empty() || !other.colors.empty() || tint != Color::white())
            colors.push_back((i < other.colors.size() ? other.colors[i] : Color::white()) * tint);
    }
    for (uint32_t idx : other.indices)
        indices.push_back(base + idx);
    // An empty list again means one range over everything, which is how the merged submeshes
    // become one.
    submeshes.clear();
    recalculateBounds();
}

bool Mesh::valid() const {
    realize();
    const size_t n = vertices.size();
    if (!normals.empty() && normals.size() != n) return false;
    if (!uv.empty() && uv.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    if (indices.size() % 3 != 0) return false;
    for (uint32_t i : indices)
        if (i >= n) return false;
    // The sum is made in 64 bits so that a large start and count cannot wrap round and pass the
    // test.
    for (const SubMesh& s : submeshes)
        if (uint64_t(s.indexStart) + s.indexCount > indices.size()) return false;
    return true;
}

} // namespace engine
