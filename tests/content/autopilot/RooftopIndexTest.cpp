// The autopilot's rooftop grid answers exactly as looking at every building would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "content/autopilot/RooftopIndex.h"
#include "content/landscape/LandscapeLayout.h"

using content::Building;
using content::RooftopIndex;
using engine::Vector3;

namespace {
// The reference answer: a plain scan that starts from the ground, so the result is never below it
// and an empty list returns it unchanged.
float everyBuilding(const std::vector<Building>& all, const Vector3& p, float ground) {
    float h = ground;
    for (const Building& b : all) {
        const float r = RooftopIndex::reach(b);
        // Strict on both axes, so a point exactly at the reach is outside. A NaN coordinate makes
        // the comparison false, which drops that building.
        if (std::fabs(p.x - b.base.x) < r && std::fabs(p.z - b.base.z) < r)
            h = std::max(h, b.base.y + b.size.y);
    }
    return h;
}
} // namespace

// Towns of every spread (a tight block, buildings kilometres apart, one far off on its own, one
// whose place is not a number), asked at random points and on their reach's very edges.
TEST(RooftopIndexTest, AnswersAsEveryBuildingWould) {
    // The fixed seed repeats the same towns, so a failing point index can be reproduced.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (float spread : {150.0f, 3000.0f, 40000.0f}) {
        std::vector<Building> town;
        for (int i = 0; i < 300; ++i) {
            Building b;
            b.base = {(unit(rng) - 0.5f) * spread, unit(rng) * 50.0f, (unit(rng) - 0.5f) * spread};
            b.size = {5 + unit(rng) * 60, 4 + unit(rng) * 90, 5 + unit(rng) * 60};
            town.push_back(b);
        }
        auto at = [](Vector3 base, Vector3 size) {
            Building b;
            b.base = base;
            b.size = size;
            return b;
        };
        town.push_back(at({90000, 10, -90000}, {20, 30, 20}));
        town.push_back(at({std::nanf(""), 0, 0}, {20, 300, 20}));
        RooftopIndex index;
        index.make(town);
        ASSERT_TRUE(index.madeFor(town));
        std::vector<Vector3> points;
        // Up to 0.65 of the spread from the middle, while buildings stop at 0.5: some points fall
        // beyond the town.
        for (int i = 0; i < 3000; ++i)
            points.push_back({(unit(rng) - 0.5f) * spread * 1.3f, 100, (unit(rng) - 0.5f) * spread * 1.3f});
        for (const Building& b : town) {
            const float r = RooftopIndex::reach(b);
            points.push_back({b.base.x + r, 0, b.base.z}); // just outside
            // One float step towards zero from a corner: inwards where x + r is positive and z - r
            // negative, otherwise outwards.
            points.push_back({std::nextafter(b.base.x + r, 0.0f), 0, std::nextafter(b.base.z - r, 0.0f)});
        }
        points.push_back({std::nanf(""), 0, 0});
        points.push_back({90000, 0, -90000});
        // Ground at 20 can top a low roof (base 2 + height 6 = 8), while -5 lies below every roof.
        for (size_t i = 0; i < points.size(); ++i)
            for (float ground : {-5.0f, 20.0f})
                ASSERT_EQ(index.highest(town, points[i], ground), everyBuilding(town, points[i], ground))
                    << "spread " << spread << " point " << i;
    }
    RooftopIndex none;
    none.make({});
    EXPECT_EQ(none.highest({}, {0, 0, 0}, 7.0f), 7.0f);
}
