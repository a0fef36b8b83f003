#pragma once
// Triangle geometry: positions, normals, texture coordinates, vertex colours and index ranges
// (one submesh per material). Meshes are shared assets; call markChanged() (or one of the
// recalculate functions) after editing so a GPU backend uploads the new data.
//
// A mesh may be deferred: its arrays are made the first time anything asks for them (bounds(),
// the counts, realize()), so geometry only a picture needs is never built by a run that draws
// nothing. Whoever reads the arrays directly (a GPU backend) calls realize() first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class Mesh {
  public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty or one per vertex
    std::vector<Vector2> uv;       // empty or one per vertex
    std::vector<Color> colors;     // empty (white) or one per vertex
    std::vector<uint32_t> indices; // triangles
    // Empty means one submesh over every index.
    std::vector<SubMesh> submeshes;

    Mesh() = default;
    explicit Mesh(std::string n) : name(std::move(n)) {}
    static std::shared_ptr<Mesh> create(std::string n = "Mesh") {
        return std::make_shared<Mesh>(std::move(n));
    }
    // A deferred mesh: `make` fills its arrays (and bounds, e.g. by recalculateBounds()) once,
    // when they are first asked for.
    static std::shared_ptr<Mesh> deferred(std::string n, std::function<void(Mesh&)> make);

    // Makes a deferred mesh's arrays now; nothing for any other mesh, or once they are made.
    void realize() const {
        if (make_) runMake();
    }
    bool realized() const { return !make_; }

    size_t vertexCount() const {
        realize();
        return vertices.size();
    }
    size_t triangleCount() const {
        realize();
        return indices.size() / 3;
    }
    int subMeshCount() const {
        realize();
        return submeshes.empty() ? 1 : int(submeshes.size());
    }
    // The index range of submesh i (the whole mesh when there are none; empty when out of range).
    SubMesh subMesh(int i) const;
    // Adds a submesh over the given triangles, appended to the index list.
    void addSubMesh(const std::vector<uint32_t>& tris);

    // Smooth normals from the triangles (area weighted).
    void recalculateNormals();
    void recalculateBounds();
    const Bounds& bounds() const {
        realize();
        return bounds_;
    }
    void setBounds(const Bounds& b) {
        realize();
        bounds_ = b;
    }

    // Appends another mesh transformed by m, with its colours multiplied by tint; submeshes of
    // both are merged into one range. Used to batch many small props into one draw.
    void append(const Mesh& other, const Matrix4x4& m = Matrix4x4::identity(), Color tint = Color::white());

    // Whether every array and index is consistent; a backend refuses to draw one that is not.
    bool valid() const;

    void markChanged() { ++version_; }
    uint64_t version() const { return version_; }

  private:
    void runMake() const;

    Bounds bounds_;
    uint64_t version_ = 1;
    mutable std::function<void(Mesh&)> make_;
};

} // namespace engine
