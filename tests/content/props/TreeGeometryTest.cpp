// The far trees: fewer triangles than the near ones, in the same place and size and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "content/props/TreeGeometry.h"

namespace content {
namespace {

using engine::Vector3;

// Compares the near and far mesh of the same tree in every style listed. Extent finds the box
// around a mesh's vertices, and the test sets triangle counts, boxes and colours side by side.
struct Extent {
    // Starts inside out, so the first vertex replaces both corners.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    explicit Extent(const MeshData& m) {
        for (const Vector3& v : m.vertices) {
            lo = Vector3::min(lo, v);
            hi = Vector3::max(hi, v);
        }
    }
};

TEST(TreeGeometry, AFarTreeIsLighterButStandsAsTallAndAsWideInTheSameColours) {
    LandscapePalette pal;
    for (TreeStyle style : {TreeStyle::Broadleaf, TreeStyle::Conifer, TreeStyle::Palm, TreeStyle::Cactus}) {
        SCOPED_TRACE(static_cast<int>(style));
        const Tree tree{{120, 14, -40}, 11, 3, style};
        FlatMeshBuilder nearB, farB;
        TreeGeometry::add(nearB, tree, pal);
        TreeGeometry::addFar(farB, tree, pal);
        const MeshData &nearM = nearB.data(), &farM = farB.data();
        // An empty mesh would pass the "fewer triangles" check below.
        ASSERT_GT(farM.triangleCount(), 0);
        EXPECT_LT(farM.triangleCount(), nearM.triangleCount());
        if (style == TreeStyle::Broadleaf || style == TreeStyle::Conifer) {
            EXPECT_LE(farM.triangleCount() * 2, nearM.triangleCount()) << "the usual trees: half or less";
        }
        const Extent n(nearM), f(farM);
        EXPECT_NEAR(f.hi.y, n.hi.y, 0.01f) << "as tall";
        // The far tree may leave out the foot of the trunk, up to 0.3 of the height.
        EXPECT_LE(f.lo.y, n.lo.y + tree.height * 0.3f) << "down to the crown at least";
        // Axes 0 and 2 are x and z; the height was compared above.
        for (int k : {0, 2}) {
            const float wide = f.hi[k] - f.lo[k], nearWide = n.hi[k] - n.lo[k];
            EXPECT_GT(wide, nearWide * 0.75f) << "about as wide";
            EXPECT_LT(wide, nearWide * 1.25f) << "about as wide";
            EXPECT_NEAR((f.hi[k] + f.lo[k]) * 0.5f, (n.hi[k] + n.lo[k]) * 0.5f, nearWide * 0.2f)
                << "in the same place";
        }
        // A tuple gives the colours an order for the set; alpha is left out.
        auto key = [](const engine::Color& c) { return std::make_tuple(c.r, c.g, c.b); };
        std::set<std::tuple<float, float, float>> nearColours, farColours;
        for (const auto& c : nearM.colors)
            nearColours.insert(key(c));
        for (const auto& c : farM.colors)
            farColours.insert(key(c));
        // Needs sorted ranges, which sets are. The far tree may drop colours but not add one.
        EXPECT_TRUE(
            std::includes(nearColours.begin(), nearColours.end(), farColours.begin(), farColours.end()));
    }
}

} // namespace
} // namespace content
