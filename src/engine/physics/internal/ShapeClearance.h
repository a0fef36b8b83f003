#pragma once
// Where a static mesh or height field certainly has no triangle (internal to the physics
// module). Contact generation and ray tests against such a shape look only at triangles whose
// bounds reach the box they ask about: a box known to be clear of every triangle finds none,
// so the work can be left out and nothing comes out differently.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class ShapeClearance {
  public:
    // A mesh as the simulation sees it: every vertex multiplied by `scale`. Clear is the open
    // rectangle (in x and z, at any height) around the middle of its bounds that no triangle's
    // bounds reach: the inside of a ring, say. Null when there is none.
    // Besides, anywhere over the mesh: above the highest triangle whose bounds reach into the
    // same cells of a grid over its bounds (worked out the first time the hole does not answer).
    static std::unique_ptr<ShapeClearance> forMesh(std::shared_ptr<const TriangleMeshData> mesh,
                                                   const Vector3& scale);
    static std::unique_ptr<ShapeClearance> forMesh(const TriangleMeshData& mesh, const Vector3& scale);
    // A height field in the simulation's frame for it (centred on its bounds): clear is
    // anything above the highest sample near it (blocks of samples remember their highest).
    static std::unique_ptr<ShapeClearance> forHeightField(const HeightFieldData& field);

    // No triangle's bounds reach into the box [lo, hi] (in the shape's own frame). False
    // whenever that is not certain (NaN, outside what is known).
    bool clearOf(const Vector3& lo, const Vector3& hi) const;

    // What must be done before the shape's own exact tests run (its tree made late).
    void setPrepare(std::function<void()> prepare) { prepare_ = std::move(prepare); }
    void prepare() const {
        if (prepare_) prepare_();
    }

  private:
    enum class Kind { Hole, Field };
    Kind kind_ = Kind::Hole;
    // Hole: x in (holeLo.x, holeHi.x) and z in (holeLo.z, holeHi.z).
    Vector3 holeLo, holeHi;
    // And the grid over the mesh's bounds: each cell the highest point of the triangles whose
    // bounds reach into it. A cell is found by a rising function of x (or z) for the triangles
    // and the boxes alike, so bounds that overlap always share a cell.
    static constexpr int kMeshCells = 128;
    std::shared_ptr<const TriangleMeshData> mesh_;
    Vector3 scale_;
    float gridX_ = 0, gridZ_ = 0, perCellX_ = 0, perCellZ_ = 0;
    mutable std::once_flag gridMade_;
    mutable std::vector<float> cellTop_; // empty: no grid (a vertex that is not a number)
    void makeGrid() const;
    bool clearOverMesh(const Vector3& lo, const Vector3& hi) const;
    // Field: blocks of kBlock x kBlock cells, each holding the highest of its samples (its
    // edges included), already in the shape's frame.
    static constexpr int kBlock = 8;
    int samplesX_ = 0, samplesZ_ = 0, blocksX_ = 0, blocksZ_ = 0;
    float cellX_ = 1, cellZ_ = 1, halfX_ = 0, halfZ_ = 0;
    std::vector<float> blockTop_;
    std::function<void()> prepare_;
};

} // namespace engine
