#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "engine/physics/internal/ShapeClearance.h"

using namespace engine;

namespace {

// A square ring of quads around a 100 x 100 middle, 20 wide, with a slope.
TriangleMeshData ring() {
    TriangleMeshData m;
    auto quad = [&](float x0, float z0, float x1, float z1) {
        const uint32_t base = static_cast<uint32_t>(m.vertices.size());
        m.vertices.push_back({x0, 0, z0});
        m.vertices.push_back({x1, 5, z0});
        m.vertices.push_back({x1, 5, z1});
        m.vertices.push_back({x0, 0, z1});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            m.indices.push_back(base + i);
    };
    quad(-70, -70, 70, -50); // south, corners included
    quad(-70, 50, 70, 70);   // north
    quad(-70, -50, -50, 50); // west
    quad(50, -50, 70, 50);   // east
    return m;
}

HeightFieldData hills() {
    HeightFieldData f;
    f.samplesX = 33;
    f.samplesZ = 17;
    f.size = {320, 40, 160};
    for (int z = 0; z < f.samplesZ; ++z)
        for (int x = 0; x < f.samplesX; ++x)
            f.heights.push_back(20.0f + 18.0f * std::sin(0.4f * static_cast<float>(x)) *
                                            std::cos(0.3f * static_cast<float>(z)));
    return f;
}

struct Box {
    Vector3 lo, hi;
};

// The brute force answer: does any triangle's bounds reach into the box?
bool anyTriangleReaches(const std::vector<std::array<Vector3, 3>>& triangles, const Box& b) {
    for (const auto& t : triangles) {
        Vector3 lo = Vector3::min(t[0], Vector3::min(t[1], t[2])),
                hi = Vector3::max(t[0], Vector3::max(t[1], t[2]));
        if (lo.x <= b.hi.x && hi.x >= b.lo.x && lo.y <= b.hi.y && hi.y >= b.lo.y && lo.z <= b.hi.z &&
            hi.z >= b.lo.z)
            return true;
    }
    return false;
}

// The field's triangles in the frame the simulation reports them in (centred on its bounds).
std::vector<std::array<Vector3, 3>> fieldTriangles(const HeightFieldData& f) {
    std::vector<std::array<Vector3, 3>> out;
    const float cx = f.size.x / static_cast<float>(f.samplesX - 1),
                cz = f.size.z / static_cast<float>(f.samplesZ - 1);
    auto at = [&](int x, int z) {
        return Vector3{(static_cast<float>(x) - 0.5f * static_cast<float>(f.samplesX - 1)) * cx,
                       f.heights[static_cast<size_t>(z * f.samplesX + x)] - 0.5f * f.size.y,
                       (static_cast<float>(z) - 0.5f * static_cast<float>(f.samplesZ - 1)) * cz};
    };
    for (int z = 0; z + 1 < f.samplesZ; ++z)
        for (int x = 0; x + 1 < f.samplesX; ++x) {
            out.push_back({at(x, z), at(x + 1, z), at(x + 1, z + 1)});
            out.push_back({at(x, z), at(x + 1, z + 1), at(x, z + 1)});
        }
    return out;
}

} // namespace

// Whatever box it calls clear, no triangle reaches: thousands of boxes of every size, inside,
// across and outside the ring's middle and over, through and beside the hills.
TEST(ShapeClearanceTest, ABoxCalledClearMeetsNoTriangle) {
    const TriangleMeshData mesh = ring();
    const Vector3 scale{1.5f, 1.0f, 0.5f};
    auto hole = ShapeClearance::forMesh(mesh, scale);
    ASSERT_NE(hole, nullptr);
    std::vector<std::array<Vector3, 3>> ringTriangles;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        std::array<Vector3, 3> tri;
        for (int k = 0; k < 3; ++k)
            tri[static_cast<size_t>(k)] =
                Vector3::scale(mesh.vertices[mesh.indices[t + static_cast<size_t>(k)]], scale);
        ringTriangles.push_back(tri);
    }
    const HeightFieldData field = hills();
    auto sky = ShapeClearance::forHeightField(field);
    ASSERT_NE(sky, nullptr);
    const auto fieldTris = fieldTriangles(field);

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-180.0f, 180.0f), up(-30.0f, 40.0f), size(0.0f, 40.0f);
    int ringClear = 0, fieldClear = 0;
    for (int i = 0; i < 4000; ++i) {
        Vector3 lo{pos(rng), up(rng), pos(rng) * 0.5f};
        Box b{lo, lo + Vector3{size(rng), size(rng) * 0.2f, size(rng)}};
        if (hole->clearOf(b.lo, b.hi)) {
            ++ringClear;
            EXPECT_FALSE(anyTriangleReaches(ringTriangles, b)) << i;
        }
        if (sky->clearOf(b.lo, b.hi)) {
            ++fieldClear;
            EXPECT_FALSE(anyTriangleReaches(fieldTris, b)) << i;
        }
    }
    // And it is of use: much of the middle and of the sky is known to be clear.
    EXPECT_GT(ringClear, 200);
    EXPECT_GT(fieldClear, 200);
}

TEST(ShapeClearanceTest, EdgesOfTheKnownAndTheUnknown) {
    auto hole = ShapeClearance::forMesh(ring(), {1, 1, 1});
    ASSERT_NE(hole, nullptr);
    auto sky = ShapeClearance::forHeightField(hills());
    ASSERT_NE(sky, nullptr);
    const float nan = std::nanf("");
    struct Case {
        const ShapeClearance* shape;
        Vector3 lo, hi;
        bool clear;
    } cases[] = {
        {hole.get(), {-49, -1000, -49}, {49, 1000, 49}, true}, // the whole middle, at any height
        {hole.get(), {-50, 0, 0}, {0, 1, 1}, false},           // touching the west band's edge
        {hole.get(), {60, 0, 0}, {61, 1, 1}, false},           // on the band
        {hole.get(), {nan, 0, 0}, {1, 1, 1}, false},
        {hole.get(), {55, 5.5f, -10}, {65, 9, 10}, true},      // over the east band, above its top
        {hole.get(), {55, 4.5f, -10}, {65, 9, 10}, false},     // down into it
        {hole.get(), {-60, 5.5f, -60}, {60, 6, 60}, true},     // over the middle and both bands
        {hole.get(), {55, 6, 0}, {65, 5.5f, 1}, false},        // an empty box is not claimed
        {sky.get(), {-10, 19.5f, -10}, {10, 30, 10}, true},    // over the highest hill
        {sky.get(), {-10, 17.0f, -10}, {10, 30, 10}, false},   // into the hills' top
        {sky.get(), {-500, 25, -500}, {-400, 30, -400}, true}, // off the field, over its edge's heights
        {sky.get(), {0, 25, nan}, {1, 30, 1}, false},
        {sky.get(), {1, 25, 1}, {0, 30, 0}, false}, // an empty box is not claimed
    };
    int n = 0;
    for (const Case& c : cases)
        EXPECT_EQ(c.shape->clearOf(c.lo, c.hi), c.clear) << "case " << n++;
    // A ring with a triangle over its middle has no hole; an empty mesh none either.
    TriangleMeshData covered = ring();
    covered.vertices.push_back({-1, 0, -1});
    covered.vertices.push_back({1, 0, -1});
    covered.vertices.push_back({0, 0, 1});
    const uint32_t b = static_cast<uint32_t>(covered.vertices.size()) - 3;
    covered.indices.insert(covered.indices.end(), {b, b + 1, b + 2});
    EXPECT_EQ(ShapeClearance::forMesh(covered, {1, 1, 1}), nullptr);
    EXPECT_EQ(ShapeClearance::forMesh(TriangleMeshData{}, {1, 1, 1}), nullptr);
}
