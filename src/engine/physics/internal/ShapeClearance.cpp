/*
 * Answers whether a box is clear of every triangle of a static mesh or height field, using bounds
 * worked out ahead of the question. The two factories measure the shape in the simulation's scaled
 * frame and return null when they find nothing useful to promise. For a mesh the cheap rectangle
 * is tried first, then a grid of highest points that the first such question fills in; for a
 * field, blocks of samples are compared with the box's underside. Each doubt is settled as "not
 * clear", since a wrong yes would drop real contacts while a wrong no only costs time.
 */
#include "engine/physics/internal/ShapeClearance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Copies the mesh, because the result must own its data: the grid is read from it long after this
// call returns.
std::unique_ptr<ShapeClearance> ShapeClearance::forMesh(const TriangleMeshData& mesh, const Vector3& scale) {
    return forMesh(std::make_shared<const TriangleMeshData>(mesh), scale);
}

std::unique_ptr<ShapeClearance> ShapeClearance::forMesh(std::shared_ptr<const TriangleMeshData> data,
                                                        const Vector3& scale) {
    if (!data) return nullptr;
    const TriangleMeshData& mesh = *data;
    const size_t triangles = mesh.indices.size() / 3;
    if (triangles == 0) return nullptr;
    // The simulation multiplies each vertex by the scale before testing a triangle's bounds:
    // the same products here.
    auto at = [&](uint32_t i) {
        const Vector3& v = mesh.vertices[i];
        return Vector3{v.x * scale.x, v.y * scale.y, v.z * scale.z};
    };
    // Starting from infinities lets the first vertex set both ends. Only indexed vertices count,
    // so a stray unused vertex does not shift the middle.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float minX = kInf, maxX = -kInf, minZ = kInf, maxZ = -kInf;
    for (uint32_t i : mesh.indices) {
        const Vector3 v = at(i);
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minZ = std::min(minZ, v.z);
        maxZ = std::max(maxZ, v.z);
    }
    const float cx = 0.5f * (minX + maxX), cz = 0.5f * (minZ + maxZ);
    // The floor keeps the divisions below finite for a mesh with no extent along an axis.
    const float halfX = std::max(0.5f * (maxX - minX), 1e-6f), halfZ = std::max(0.5f * (maxZ - minZ), 1e-6f);
    if (!std::isfinite(cx) || !std::isfinite(cz)) return nullptr;
    // Each triangle is kept out by one side of the rectangle: the side it lies farthest past
    // the middle on (for its axis's size), so the rectangle stays as large as it can.
    float left = -kInf, right = kInf, below = -kInf, above = kInf;
    // A limit no triangle claims stays infinite, so the rectangle is open on that side.
    for (size_t t = 0; t < triangles; ++t) {
        const Vector3 a = at(mesh.indices[3 * t]), b = at(mesh.indices[3 * t + 1]),
                      c = at(mesh.indices[3 * t + 2]);
        const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
        const float z0 = std::min({a.z, b.z, c.z}), z1 = std::max({a.z, b.z, c.z});
        // A gap is the distance from the middle to the triangle's near edge, as a fraction of the
        // half size; -1 marks a side the triangle does not lie wholly on. With the middle at 0 and
        // both halves 10, a triangle ending at x1 = -6 and z1 = -8 scores 0.6 and 0.8, so it
        // limits `below` to -8 and leaves `left` alone.
        const float gaps[4] = {x1 < cx ? (cx - x1) / halfX : -1.0f, x0 > cx ? (x0 - cx) / halfX : -1.0f,
                               z1 < cz ? (cz - z1) / halfZ : -1.0f, z0 > cz ? (z0 - cz) / halfZ : -1.0f};
        const int side = static_cast<int>(std::max_element(gaps, gaps + 4) - gaps);
        if (!(gaps[side] >= 0.0f)) return nullptr; // over the middle: no hole there
        switch (side) {
        case 0:
            left = std::max(left, x1);
            break;
        case 1:
            right = std::min(right, x0);
            break;
        case 2:
            below = std::max(below, z1);
            break;
        default:
            above = std::min(above, z0);
            break;
        }
    }
    if (!(left < right) || !(below < above)) return nullptr;
    auto out = std::make_unique<ShapeClearance>();
    out->kind_ = Kind::Hole;
    out->holeLo = {left, 0.0f, below};
    out->holeHi = {right, 0.0f, above};
    // Moving the pointer leaves `mesh` valid, as the same data is now held by the result.
    out->mesh_ = std::move(data);
    out->scale_ = scale;
    out->gridX_ = minX;
    out->gridZ_ = minZ;
    const float cells = static_cast<float>(kMeshCells);
    // A flat axis gets 0 cells per unit, which clearOverMesh reads as "no grid"; the hole still
    // works.
    out->perCellX_ = maxX > minX ? cells / (maxX - minX) : 0.0f;
    out->perCellZ_ = maxZ > minZ ? cells / (maxZ - minZ) : 0.0f;
    // A tiny extent can overflow the division; both axes are then switched off together.
    if (!std::isfinite(out->perCellX_) || !std::isfinite(out->perCellZ_))
        out->perCellX_ = out->perCellZ_ = 0.0f;
    return out;
}

namespace {
// The grid cell of a coordinate: rising with it (a difference and a product by a positive
// number are, in floating point too), clamped to the grid.
int meshCell(float v, float origin, float perCell, int cells) {
    // Clamping happens before the cast, as converting an out-of-range float to int is undefined.
    // Coordinates past the bounds land in the edge cells, so boxes outside the mesh are judged by
    // those cells.
    const float f = std::floor((v - origin) * perCell);
    return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(cells - 1)));
}
} // namespace

// Runs once, under gridMade_. The grid is built in a local vector and moved in at the end, so an
// early return leaves cellTop_ empty and clearOverMesh keeps answering false.
void ShapeClearance::makeGrid() const {
    const TriangleMeshData& mesh = *mesh_;
    auto at = [&](uint32_t i) {
        const Vector3& v = mesh.vertices[i];
        return Vector3{v.x * scale_.x, v.y * scale_.y, v.z * scale_.z};
    };
    // Cells no triangle reaches stay at minus infinity and are clear for a box at any finite
    // height.
    std::vector<float> top(static_cast<size_t>(kMeshCells) * kMeshCells,
                           -std::numeric_limits<float>::infinity());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector3 a = at(mesh.indices[t]), b = at(mesh.indices[t + 1]), c = at(mesh.indices[t + 2]);
        for (const Vector3& v : {a, b, c})
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return; // no grid
        const float high = std::max({a.y, b.y, c.y});
        // With gridX_ = 0 and 2 cells per unit, a triangle from x = 3.2 to 4.1 marks cells 6 to 8.
        // Its whole bounds are marked, not just its surface, since the simulation tests bounds
        // too.
        const int x0 = meshCell(std::min({a.x, b.x, c.x}), gridX_, perCellX_, kMeshCells),
                  x1 = meshCell(std::max({a.x, b.x, c.x}), gridX_, perCellX_, kMeshCells);
        const int z0 = meshCell(std::min({a.z, b.z, c.z}), gridZ_, perCellZ_, kMeshCells),
                  z1 = meshCell(std::max({a.z, b.z, c.z}), gridZ_, perCellZ_, kMeshCells);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                float& cell = top[static_cast<size_t>(z) * kMeshCells + static_cast<size_t>(x)];
                cell = std::max(cell, high);
            }
    }
    cellTop_ = std::move(top);
}

bool ShapeClearance::clearOverMesh(const Vector3& lo, const Vector3& hi) const {
    if (!mesh_ || !(perCellX_ > 0.0f) || !(perCellZ_ > 0.0f)) return false;
    if (!(lo.x <= hi.x) || !(lo.z <= hi.z) || !(lo.y <= hi.y)) return false; // NaN or an empty box
    // Const queries may come from several threads; call_once lets one build the grid while the
    // others wait for it.
    std::call_once(gridMade_, [this] { makeGrid(); });
    if (cellTop_.empty()) return false;
    const int x0 = meshCell(lo.x, gridX_, perCellX_, kMeshCells),
              x1 = meshCell(hi.x, gridX_, perCellX_, kMeshCells);
    const int z0 = meshCell(lo.z, gridZ_, perCellZ_, kMeshCells),
              z1 = meshCell(hi.z, gridZ_, perCellZ_, kMeshCells);
    // One cell as high as the box's underside is enough to refuse; touching counts as reaching.
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            if (!(cellTop_[static_cast<size_t>(z) * kMeshCells + static_cast<size_t>(x)] < lo.y))
                return false;
    return true;
}

// Needs at least one cell each way and exactly one height per sample; otherwise the result is null
// and callers must run the full tests.
std::unique_ptr<ShapeClearance> ShapeClearance::forHeightField(const HeightFieldData& field) {
    const int sx = field.samplesX, sz = field.samplesZ;
    if (sx < 2 || sz < 2 || field.heights.size() != static_cast<size_t>(sx) * static_cast<size_t>(sz))
        return nullptr;
    auto out = std::make_unique<ShapeClearance>();
    out->kind_ = Kind::Field;
    out->samplesX_ = sx;
    out->samplesZ_ = sz;
    out->cellX_ = field.size.x / static_cast<float>(sx - 1);
    out->cellZ_ = field.size.z / static_cast<float>(sz - 1);
    out->halfX_ = 0.5f * static_cast<float>(sx - 1);
    out->halfZ_ = 0.5f * static_cast<float>(sz - 1);
    if (!(out->cellX_ > 0.0f) || !(out->cellZ_ > 0.0f)) return nullptr;
    // Rounds up, so a partial block covers the rest: 10 samples make 9 cells and (9 + 7) / 8 = 2
    // blocks.
    out->blocksX_ = std::max(1, (sx - 1 + kBlock - 1) / kBlock);
    out->blocksZ_ = std::max(1, (sz - 1 + kBlock - 1) / kBlock);
    // The simulation's frame puts the middle of the height range at 0.
    const float middle = 0.5f * field.size.y;
    out->blockTop_.assign(static_cast<size_t>(out->blocksX_) * static_cast<size_t>(out->blocksZ_),
                          -std::numeric_limits<float>::infinity());
    // Both loop ends are inclusive, so neighbouring blocks share their edge samples: with 10
    // samples the blocks hold 0 to 8 and 8 to 9. Without that, a cell's far corner could be
    // missing from its block.
    for (int bz = 0; bz < out->blocksZ_; ++bz)
        for (int bx = 0; bx < out->blocksX_; ++bx) {
            float top = -std::numeric_limits<float>::infinity();
            for (int j = bz * kBlock; j <= std::min(bz * kBlock + kBlock, sz - 1); ++j)
                for (int i = bx * kBlock; i <= std::min(bx * kBlock + kBlock, sx - 1); ++i) {
                    const float h = field.heights[static_cast<size_t>(j) * static_cast<size_t>(sx) +
                                                  static_cast<size_t>(i)];
                    // A sample that is not a number keeps its block from ever being clear.
                    top = std::isnan(h) ? std::numeric_limits<float>::infinity() : std::max(top, h);
                }
            // With size.y = 10, a sample of height 7 is stored as 2, matching the centred frame of
            // the boxes.
            out->blockTop_[static_cast<size_t>(bz) * static_cast<size_t>(out->blocksX_) +
                           static_cast<size_t>(bx)] = top - middle;
        }
    return out;
}

bool ShapeClearance::clearOf(const Vector3& lo, const Vector3& hi) const {
    // The comparisons are strict, so a box touching the rectangle's edge is not in the hole. NaN
    // fails them and is then turned away by clearOverMesh.
    if (kind_ == Kind::Hole)
        return (lo.x > holeLo.x && hi.x < holeHi.x && lo.z > holeLo.z && hi.z < holeHi.z) ||
               clearOverMesh(lo, hi);
    // The samples under the box, two cells wider on every side than the cells the simulation
    // could visit for it.
    float x0 = lo.x / cellX_ + halfX_, x1 = hi.x / cellX_ + halfX_;
    float z0 = lo.z / cellZ_ + halfZ_, z1 = hi.z / cellZ_ + halfZ_;
    if (!(x0 <= x1) || !(z0 <= z1) || !(lo.y <= hi.y)) return false; // NaN or an empty box
    const float lastX = static_cast<float>(samplesX_ - 1), lastZ = static_cast<float>(samplesZ_ - 1);
    // Clamped as floats so the later casts stay in range. With 17 samples 2 apart, a box at x = 3
    // sits at sample 3 / 2 + 8 = 9.5, widens to samples 7 to 12, and so looks at blocks 0 and 1.
    x0 = std::clamp(std::floor(x0) - 2.0f, 0.0f, lastX);
    x1 = std::clamp(std::ceil(x1) + 2.0f, 0.0f, lastX);
    z0 = std::clamp(std::floor(z0) - 2.0f, 0.0f, lastZ);
    z1 = std::clamp(std::ceil(z1) + 2.0f, 0.0f, lastZ);
    // The last sample can fall one past the final block (sample 16 of 17 gives 16 / 8 = 2 with
    // only blocks 0 and 1), hence the min.
    const int bx0 = static_cast<int>(x0) / kBlock,
              bx1 = std::min(static_cast<int>(x1) / kBlock, blocksX_ - 1);
    const int bz0 = static_cast<int>(z0) / kBlock,
              bz1 = std::min(static_cast<int>(z1) / kBlock, blocksZ_ - 1);
    for (int bz = bz0; bz <= bz1; ++bz)
        for (int bx = bx0; bx <= bx1; ++bx)
            if (!(blockTop_[static_cast<size_t>(bz) * static_cast<size_t>(blocksX_) +
                            static_cast<size_t>(bx)] < lo.y))
                return false;
    return true;
}

} // namespace engine
