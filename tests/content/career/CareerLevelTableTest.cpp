// The career table as the game ships it: 25 levels in order, the task levels where the level
// scene expects them, and routes a pilot can actually fly (clear of the hills between the
// markers, a way to finish every level).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>
#include <string>

#include "content/landscape/LandscapeLibrary.h"
#include "content/levels/LevelTableLoader.h"
#include "content/levels/Placement.h"

using namespace content;

namespace {

const LevelTable& table() {
    static LevelTableResult r = loadLevelTable(std::string(SKYHOP_SOURCE_DIR) + "/data/career.json");
    if (!r.ok()) ADD_FAILURE() << r.error.text();
    return *r.table;
}

bool flownThrough(const ZoneEntry& z) {
    return z.kind == "checkpoint" || z.kind == "completelvl";
}

bool finishes(const LevelEntry& l) {
    if (l.flags.FireFightee || l.flags.Goods) return true;
    if (l.flags.landinglvl || l.flags.SpotLanding) return true;
    for (const ZoneEntry& z : l.zones)
        if (z.kind == "completelvl" || z.kind == "collidewithanim") return true;
    return false;
}

// Lowest clearance over the terrain on the straight line from a to b.
float clearance(const LandscapeLayout& L, engine::Vector3 a, engine::Vector3 b) {
    float worst = 1e9f;
    for (int i = 0; i <= 40; ++i) {
        engine::Vector3 p = a + (b - a) * (static_cast<float>(i) / 40.0f);
        worst = std::min(worst, p.y - L.groundHeight(p.x, p.z));
    }
    return worst;
}

} // namespace

TEST(CareerLevelTable, TwentyFiveLevelsWithTheTaskLevelsInPlace) {
    const LevelTable& t = table();
    ASSERT_EQ(t.levels.size(), 25u);
    for (int i = 0; i < 25; ++i) {
        const LevelEntry* l = t.find(i);
        ASSERT_NE(l, nullptr) << "level " << i;
        EXPECT_EQ(l->name, "Level" + std::to_string(i + 1));
        EXPECT_NE(LandscapeLibrary::layout(l->landscape), nullptr) << l->landscape;
        EXPECT_TRUE(finishes(*l)) << "level " << i << " has no way to finish";
    }
    EXPECT_TRUE(t.find(6)->flags.FireFightee);
    EXPECT_TRUE(t.find(7)->flags.Goods);
    // The first level teaches the gear and a runway landing.
    const LevelEntry& first = *t.find(0);
    EXPECT_TRUE(first.flags.landinglvl);
    std::set<std::string> kinds;
    for (const ZoneEntry& z : first.zones)
        kinds.insert(z.kind);
    for (const char* k :
         {"LN", "ClickGear", "ClickGeardown", "checkpoint", "steady", "lftright", "updowntag"})
        EXPECT_TRUE(kinds.count(k)) << k;
}

TEST(CareerLevelTable, RoutesStayClearOfTheGround) {
    for (const LevelEntry& l : table().levels) {
        auto layout = LandscapeLibrary::layout(l.landscape);
        ASSERT_NE(layout, nullptr);
        const LandscapeLayout& L = *layout;
        engine::Vector3 from = resolvePlacement(l.spawns.spawnpointplane1, L).position;
        // The climb-out: the first marker is reached from a point well above the runway's end.
        if (const Runway* r = L.runway(0)) from = r->end + engine::Vector3{0, 60, 0};
        for (size_t i = 0; i < l.zones.size(); ++i) {
            const ZoneEntry& z = l.zones[i];
            if (!flownThrough(z)) continue;
            engine::Vector3 to = resolvePlacement(z.at, L).position;
            float c = clearance(L, from, to);
            EXPECT_GT(c, 20.0f) << "level " << l.index << " zone " << i << " (" << z.kind << " " << z.name
                                << ") at " << to.x << " " << to.y << " " << to.z << ": clearance " << c;
            EXPECT_GT(to.y - L.groundHeight(to.x, to.z), 8.0f) << "level " << l.index << " zone " << i;
            from = to;
        }
    }
}

// The career as a progression: every landscape several times, every route its own and on the
// map, short first flights, and countdowns that leave less to spare as the career goes on.
TEST(CareerLevelTable, AProgressionOfDistinctRoutesInsideTheWorld) {
    std::map<std::string, int> uses;
    std::set<std::vector<long>> routes;
    std::vector<std::pair<int, float>> slack; // timed levels: level index, time given over a clean flight's
    float firstLength = 0;
    std::vector<float> lengths;
    for (const LevelEntry& l : table().levels) {
        ++uses[l.landscape];
        auto layout = LandscapeLibrary::layout(l.landscape);
        ASSERT_NE(layout, nullptr);
        const float half = 0.5f * layout->terrain.sizeX();
        engine::Vector3 from = layout->runway(0)->end;
        float length = 0;
        std::vector<long> route;
        for (const ZoneEntry& z : l.zones) {
            if (!flownThrough(z)) continue;
            const engine::Vector3 p = resolvePlacement(z.at, *layout).position;
            EXPECT_LT(std::max(std::fabs(p.x), std::fabs(p.z)), half - 50.0f)
                << "level " << l.index << ": " << z.kind << " " << z.name << " off the map";
            length += (p - from).magnitude();
            from = p;
            route.push_back(std::lround(p.x / 50.0f) * 100000 + std::lround(p.z / 50.0f));
        }
        EXPECT_TRUE(routes.insert(route).second) << "level " << l.index << " flies another level's route";
        if (l.index == 0) firstLength = length;
        lengths.push_back(length);
        // Against a clean flight: the route at cruising speed, and about 40 s to take off and land.
        if (l.flags.Timer) slack.emplace_back(l.index, l.flags.TimerValue / (length / 85.0f + 40.0f));
    }
    EXPECT_EQ(uses.size(), 5u);
    for (const auto& [name, n] : uses)
        EXPECT_GE(n, 4) << name;
    std::sort(lengths.begin(), lengths.end());
    EXPECT_LE(firstLength, lengths[lengths.size() / 2]) << "the first flight is one of the short ones";
    ASSERT_GE(slack.size(), 6u);
    const size_t halfway = slack.size() / 2;
    float early = 0, late = 0;
    for (size_t i = 0; i < slack.size(); ++i)
        (i < halfway ? early : late) += slack[i].second;
    EXPECT_GT(early / halfway, 1.2f * late / (slack.size() - halfway)) << "countdowns tighten";
}
