// The ground's coarse chunks: they tile the same square as the full mesh, face up, and keep
// every border sample, so chunks of any step meet each other and the skirt without a crack;
// inside, rough squares keep their samples and meet the coarse ones without a crack either.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <tuple>

#include "content/landscape/TerrainGeometry.h"

namespace content {
namespace {

using engine::Vector3;

// Two chunks a side of bumpy ground, 10 m cells, no water.
LandscapeLayout bumpyLayout() {
    LandscapeLayout L;
    const int n = 2 * TerrainGeometry::kChunkCells + 1;
    L.terrain =
        HeightField(n, n, -100, -100, 10.0f * static_cast<float>(n - 1), 10.0f * static_cast<float>(n - 1));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            L.terrain.set(i, j,
                          20.0f + 7.0f * std::sin(static_cast<float>(i) * 0.9f) *
                                      std::cos(static_cast<float>(j) * 0.7f));
    return L;
}

using Edge = std::tuple<long, long, long, long>;

long key(float v) {
    return std::lround(v * 100.0f);
}

// The chunk's edges that lie along its border, each as its two end points in x and z.
std::set<Edge> borderEdges(const MeshData& m, float x0, float z0, float x1, float z1) {
    auto onBorder = [&](const Vector3& a, const Vector3& b) {
        auto same = [](float p, float q) { return std::fabs(p - q) < 1e-3f; };
        return (same(a.x, x0) && same(b.x, x0)) || (same(a.x, x1) && same(b.x, x1)) ||
               (same(a.z, z0) && same(b.z, z0)) || (same(a.z, z1) && same(b.z, z1));
    };
    std::set<Edge> out;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (size_t k = 0; k < 3; ++k) {
            Vector3 a = m.vertices[m.indices[t + k]], b = m.vertices[m.indices[t + (k + 1) % 3]];
            if (!onBorder(a, b)) continue;
            if (std::tie(a.x, a.z) > std::tie(b.x, b.z)) std::swap(a, b);
            out.insert({key(a.x), key(a.z), key(b.x), key(b.z)});
        }
    return out;
}

TEST(TerrainGeometry, CoarseChunksTileTheSquareFaceUpAndKeepEveryBorderSample) {
    const LandscapeLayout L = bumpyLayout();
    const HeightField& hf = L.terrain;
    const float side = hf.cellX() * static_cast<float>(TerrainGeometry::kChunkCells);
    ASSERT_EQ(TerrainGeometry::chunksPerSide(hf), 2);
    for (int cz = 0; cz < 2; ++cz)
        for (int cx = 0; cx < 2; ++cx) {
            const float x0 = hf.originX() + side * static_cast<float>(cx),
                        z0 = hf.originZ() + side * static_cast<float>(cz);
            const MeshData full = TerrainGeometry::chunk(L, cx, cz, 1);
            const std::set<Edge> fullBorder = borderEdges(full, x0, z0, x0 + side, z0 + side);
            ASSERT_EQ(fullBorder.size(), 4u * TerrainGeometry::kChunkCells);
            int lastTriangles = full.triangleCount() + 1;
            for (int step : TerrainGeometry::kSteps)
                for (float maxError : {std::numeric_limits<float>::infinity(), 3.0f}) {
                    SCOPED_TRACE(testing::Message()
                                 << "chunk " << cx << " " << cz << " step " << step << " bound " << maxError);
                    const MeshData m = TerrainGeometry::chunk(L, cx, cz, step, maxError);
                    if (std::isinf(maxError)) {
                        EXPECT_LT(m.triangleCount(), lastTriangles);
                        lastTriangles = m.triangleCount();
                    }
                    float area = 0;
                    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
                        const Vector3 a = m.vertices[m.indices[t]], b = m.vertices[m.indices[t + 1]],
                                      c = m.vertices[m.indices[t + 2]];
                        const Vector3 n = Vector3::cross(b - a, c - a);
                        EXPECT_GT(n.y, 0.0f) << "faces down";
                        area += 0.5f * n.y;
                        for (const Vector3& p : {a, b, c}) {
                            // Every corner is a sample of the height field, inside the chunk.
                            const float fi = (p.x - hf.originX()) / hf.cellX(),
                                        fj = (p.z - hf.originZ()) / hf.cellZ();
                            const int i = static_cast<int>(std::lround(fi)),
                                      j = static_cast<int>(std::lround(fj));
                            ASSERT_NEAR(fi, static_cast<float>(i), 1e-3f);
                            ASSERT_NEAR(fj, static_cast<float>(j), 1e-3f);
                            ASSERT_FLOAT_EQ(p.y, hf.at(i, j));
                            EXPECT_TRUE(p.x > x0 - 1e-3f && p.x < x0 + side + 1e-3f && p.z > z0 - 1e-3f &&
                                        p.z < z0 + side + 1e-3f);
                        }
                    }
                    // Up-facing triangles inside the square whose areas add up to it cover it once.
                    EXPECT_NEAR(area, side * side, side * side * 1e-4f);
                    EXPECT_EQ(borderEdges(m, x0, z0, x0 + side, z0 + side), fullBorder);
                }
        }
}

// Whether a corner of some triangle lies inside another triangle's edge (seen from above): a
// T-junction, where the two surfaces part unless the corner happens to lie on the edge.
bool hasTJunction(const MeshData& m) {
    std::set<std::pair<long, long>> corners;
    for (const Vector3& p : m.vertices)
        corners.insert({key(p.x), key(p.z)});
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        for (size_t k = 0; k < 3; ++k) {
            const Vector3 a = m.vertices[m.indices[t + k]], b = m.vertices[m.indices[t + (k + 1) % 3]];
            const long ax = key(a.x), az = key(a.z), bx = key(b.x), bz = key(b.z);
            for (const auto& [px, pz] : corners) {
                if ((px == ax && pz == az) || (px == bx && pz == bz)) continue;
                const long cross = (bx - ax) * (pz - az) - (bz - az) * (px - ax);
                const long along = (px - ax) * (bx - ax) + (pz - az) * (bz - az);
                const long length = (bx - ax) * (bx - ax) + (bz - az) * (bz - az);
                if (cross == 0 && along > 0 && along < length) return true;
            }
        }
    return false;
}

TEST(TerrainGeometry, RoughSquaresOfACoarseChunkKeepTheirSamplesAndMeetTheRestWithoutACrack) {
    LandscapeLayout L = bumpyLayout();
    HeightField& hf = L.terrain;
    for (int j = 0; j < hf.samplesZ(); ++j)
        for (int i = 0; i < hf.samplesX(); ++i)
            hf.set(i, j, 3.0f + 0.5f * static_cast<float>(i) - 0.25f * static_cast<float>(j));
    // A bump between the coarse samples of chunk (1, 0), away from its border.
    const int bi = TerrainGeometry::kChunkCells + 6, bj = 5;
    hf.set(bi, bj, hf.at(bi, bj) + 4.0f);
    const Vector3 bump{hf.sampleX(bi), hf.at(bi, bj), hf.sampleZ(bj)};
    auto holds = [&](const MeshData& m) {
        for (const Vector3& p : m.vertices)
            if (std::fabs(p.x - bump.x) < 1e-3f && std::fabs(p.z - bump.z) < 1e-3f) return true;
        return false;
    };
    const MeshData full = TerrainGeometry::chunk(L, 1, 0, 1);
    for (int step : {2, 4, 8}) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        const MeshData coarse = TerrainGeometry::chunk(L, 1, 0, step);
        const MeshData kept = TerrainGeometry::chunk(L, 1, 0, step, 1.0f);
        EXPECT_FALSE(holds(coarse)) << "without a bound the bump is smoothed away";
        EXPECT_TRUE(holds(kept)) << "a 4 m bump is more than the 1 m allowed";
        EXPECT_LT(kept.triangleCount(), full.triangleCount()) << "the plane around it still goes coarse";
        EXPECT_GT(kept.triangleCount(), coarse.triangleCount());
        EXPECT_FALSE(hasTJunction(coarse));
        EXPECT_FALSE(hasTJunction(kept));
    }
    EXPECT_EQ(TerrainGeometry::chunk(L, 1, 0, 4, 5.0f).indices, TerrainGeometry::chunk(L, 1, 0, 4).indices)
        << "a bump within the bound changes nothing";
}

TEST(TerrainGeometry, FartherLevelsTakeCoarserStepsAndAllowMoreErrorWithinTheFarClip) {
    LandscapeLook look;
    look.farClip = 3000.0f;
    const std::vector<TerrainGeometry::Detail> d = TerrainGeometry::details(look);
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[0].step, 1);
    EXPECT_EQ(d[0].from, 0.0f);
    for (size_t k = 1; k < d.size(); ++k) {
        EXPECT_GE(d[k].step, d[k - 1].step);
        EXPECT_GT(d[k].from, d[k - 1].from);
        EXPECT_GT(d[k].maxError, d[k - 1].maxError);
        EXPECT_LT(d[k].from, look.farClip);
    }
    // Fog leaves less of any error to see: without it the same levels allow less.
    LandscapeLook clear = look;
    clear.fog = false;
    const std::vector<TerrainGeometry::Detail> c = TerrainGeometry::details(clear);
    ASSERT_EQ(c.size(), d.size());
    EXPECT_LT(c.back().maxError, d.back().maxError);
}

TEST(TerrainGeometry, ChunkErrorIsTheMostACoarseChunkMissesASample) {
    LandscapeLayout L = bumpyLayout();
    HeightField& hf = L.terrain;
    for (int j = 0; j < hf.samplesZ(); ++j)
        for (int i = 0; i < hf.samplesX(); ++i)
            hf.set(i, j,
                   3.0f + 0.5f * static_cast<float>(i) - 0.25f * static_cast<float>(j)); // a tilted plane
    for (int step : TerrainGeometry::kSteps)
        EXPECT_NEAR(TerrainGeometry::chunkError(hf, 1, 0, step), 0.0f, 1e-4f) << "a plane loses nothing";
    // One raised sample between the step-2 samples, inside chunk (1, 0).
    const int i = TerrainGeometry::kChunkCells + 5, j = 7;
    hf.set(i, j, hf.at(i, j) + 4.0f);
    EXPECT_FLOAT_EQ(TerrainGeometry::chunkError(hf, 1, 0, 1), 0.0f);
    EXPECT_NEAR(TerrainGeometry::chunkError(hf, 1, 0, 2), 4.0f, 1e-4f);
    EXPECT_NEAR(TerrainGeometry::chunkError(hf, 1, 0, 4), 4.0f, 1e-4f);
    EXPECT_NEAR(TerrainGeometry::chunkError(hf, 0, 0, 2), 0.0f, 1e-4f) << "another chunk";
}

} // namespace
} // namespace content
