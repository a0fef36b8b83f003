// A level table's level built into a scene in its landscape: the route in order at the places
// the anchors give, spawn points per aircraft family, obstacles, opponents' waypoint groups
// and the level's own automatic-landing path.
#include <gtest/gtest.h>

#include <string>

#include "content/landscape/LandscapeLibrary.h"
#include "content/landscape/LandscapeScenes.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelTableLoader.h"
#include "engine/anim/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/missions/Level.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

// A small table of the loader's format; the level builder places what it says.
const char* kTable = R"({"mode": "career", "levels": [{
    "index": 1, "landscape": "mountains",
    "spawns": {"spawnpointplane1": {"at": {"anchor": "runway0", "offset": [0, 0, 40]}},
               "spawnpointplane2": {"at": {"anchor": "runway0", "offset": [0, 0, 60]}}},
    "zones": [
        {"kind": "LN", "at": {"anchor": "runway0", "offset": [5, 20, 600], "aboveGround": true}},
        {"kind": "checkpoint", "at": {"anchor": "lake", "offset": [0, 40, 0]}},
        {"kind": "checkpoint", "name": "Drop", "at": {"anchor": "fire", "offset": [0, 50, 0], "aboveGround": true}},
        {"kind": "completelvl", "at": [100, 300, 900], "rotation": [0, 180, 0]}],
    "obstacles": [{"kind": "pylon", "name": "hurdles", "at": {"anchor": "runway0", "offset": [60, 0, 1750], "aboveGround": true}}],
    "opponents": [
        {"name": "A", "route": [[0, 200, 0], [100, 200, 0], [100, 200, 100]]},
        {"name": "B", "route": [{"anchor": "runway0"}, {"anchor": "runway0.end", "offset": [0, 50, 0]}]}],
    "autoLanding": {"path": [{"anchor": "runway0", "offset": [0, 150, -1500]}, {"anchor": "runway0", "offset": [0, 0, 300]}],
                    "camera": {"anchor": "runway0", "offset": [70, 25, 250]}}
}]})";

// Parses kTable afresh for each test and returns its one level by value, so a test can change its
// copy. The check is EXPECT because gtest's ASSERT macros return without a value and can't be used
// in a function that returns one; on a refused table the caller gets an empty LevelEntry instead
// of reading levels[0] of a missing table.
LevelEntry fixture() {
    LevelTableResult r = parseLevelTable(kTable, "fixture.json");
    EXPECT_TRUE(r.ok()) << r.error.text();
    return r.ok() ? r.table->levels[0] : LevelEntry{};
}

TEST(LevelBuilder, BuildsTheRouteSpawnPointsAndObstaclesInTheLandscape) {
    engine::Runtime rt;
    LevelEntry level = fixture();
    const LevelEntry* entry = &level;
    auto L = LandscapeLibrary::layout(entry->landscape);
    // Has to stop the test here, since the layout is dereferenced on the next line and again for
    // every expected position.
    ASSERT_TRUE(L);
    BuiltLevel built = LevelBuilder::build(*entry, *L);

    // Both counts are asserted before the loop because it indexes the two lists with the table's
    // own index.
    ASSERT_EQ(built.zones.size(), entry->zones.size());
    ASSERT_EQ(built.route->children().size(), entry->zones.size());
    for (size_t i = 0; i < entry->zones.size(); ++i) {
        // Compares pointers, so the route must hold the very objects listed in zones, in table
        // order, not copies of them.
        EXPECT_EQ(built.route->children()[i], built.zones[i].get());
        EXPECT_EQ(built.zones[i]->tag(), entry->zones[i].kind);
    }
    // Zones sit where their anchor and offset say: along and across a runway, above the
    // ground or above the anchor, or at world coordinates.
    const Runway& rw = L->runways[0];
    // An offset is read as across, up, along: [5, 20, 600] is 600 m along the runway and 5 m to
    // its side, while pointAt takes the along distance first. The height is then overwritten,
    // because aboveGround measures the 20 m from the terrain under that point and not from the
    // runway.
    Vector3 expected = rw.pointAt(600.0f, 5.0f);
    expected.y = L->groundHeight(expected.x, expected.z) + 20.0f;
    EXPECT_LT(Vector3::distance(built.zones[0]->transform().position(), expected), 0.01f);
    // This zone has no aboveGround, so its 40 m are added to the anchor's own height, whatever the
    // ground below it is.
    EXPECT_LT(Vector3::distance(built.zones[1]->transform().position(),
                                L->anchor("lake")->position + Vector3{0, 40, 0}),
              0.01f);
    EXPECT_EQ(built.zones[2]->name(), "Drop");
    // A bare array is a world position, with no anchor and no runway direction applied.
    EXPECT_LT(Vector3::distance(built.zones[3]->transform().position(), {100, 300, 900}), 0.01f);
    // The table's rotation [0, 180, 0] is half a turn about the vertical axis, which leaves the
    // zone facing backwards.
    EXPECT_LT(Vector3::distance(built.zones[3]->transform().forward(), Vector3::back()), 1e-3f);

    // Spawn points: the first on runway 0, facing along it; a missing one copies the first.
    Vector3 spawn = built.spawnpointplane1->transform().position();
    EXPECT_LT(Vector3::distance(spawn, rw.pointAt(40.0f)), 0.01f);
    // The table gives this spawn point no rotation; its heading has to come from the runway it is
    // anchored to.
    EXPECT_LT(Vector3::distance(built.spawnpointplane1->transform().forward(), rw.direction()), 1e-3f);
    // The table names only spawnpointplane1 and spawnpointplane2, so this one is the missing point
    // that falls back to the first.
    EXPECT_LT(Vector3::distance(built.spawnpointplane4and5and6and7and8->transform().position(), spawn),
              0.01f);
    EXPECT_EQ(built.spawnpointplane2->name(), "spawnpointplane2");

    // The pylon named "hurdles" is an obstacle and stops the creatures.
    ASSERT_EQ(built.obstacles->children().size(), 1u);
    GameObject* pylon = built.obstacles->children()[0];
    EXPECT_EQ(pylon->name(), "hurdles");
    // The tag is neither the kind "pylon" nor the lower-case name from the table, so it is checked
    // apart from the name.
    EXPECT_EQ(pylon->tag(), "Hurdles");
    ASSERT_NE(pylon->getComponent<engine::BoxCollider>(), nullptr);
    // A trigger would only report contact; the collider must be solid to stop anything.
    EXPECT_FALSE(pylon->getComponent<engine::BoxCollider>()->isTrigger());
}

TEST(LevelBuilder, OpponentsGetOneWaypointGroupEach) {
    engine::Runtime rt;
    LevelEntry entry = fixture();
    auto L = LandscapeLibrary::layout(entry.landscape);
    BuiltLevel built = LevelBuilder::build(entry, *L);
    ASSERT_EQ(built.opponentPaths.size(), entry.opponents.size());
    for (size_t i = 0; i < entry.opponents.size(); ++i) {
        // One waypoint per route point: three for A and two for B. They are numbered from 0 in
        // route order.
        EXPECT_EQ(built.opponentPaths[i]->children().size(), entry.opponents[i].route.size());
        EXPECT_EQ(built.opponentPaths[i]->children()[0]->name(), "Waypoint 0");
    }
    EXPECT_EQ(built.opponentPaths[0]->name(), "A Path");
    // B's second point uses the anchor "runway0.end", the runway's far end, raised by 50 m. With
    // no sideways or along part in the offset, the runway's direction plays no role here.
    EXPECT_LT(Vector3::distance(built.opponentPaths[1]->children()[1]->transform().position(),
                                L->runways[0].end + Vector3{0, 50, 0}),
              0.01f);
}

TEST(LevelBuilder, TheLevelsOwnLandingPathReplacesTheLandscapes) {
    engine::Runtime rt;
    registerLandscapes(rt.scenes());
    rt.scenes().registerScene(2, "level", [](engine::Scene&) { GameObject::create("level object"); });
    rt.scenes().loadScene(2);
    // Additive loading keeps the level scene and puts the landscape beside it. Both must be loaded
    // before applyAutoLanding, whose results are read through Level::instance below.
    rt.scenes().loadScene("mountains", engine::LoadSceneMode::Additive);
    LevelEntry level = fixture();
    const LevelEntry* entry = &level;
    auto L = LandscapeLibrary::layout("mountains");
    ASSERT_TRUE(LevelBuilder::applyAutoLanding(*entry, *L));
    const engine::SplinePath& path = *Level::instance->path;
    ASSERT_EQ(path.points().size(), entry->autoLanding->path.size());
    // The along part of the first path point is -1500, so the approach begins 1500 m before the
    // runway's start, 150 m up.
    Vector3 first = L->runways[0].pointAt(-1500.0f) + Vector3{0, 150, 0};
    EXPECT_LT(Vector3::distance(path.pointAtDistance(0), first), 0.05f);
    // The camera's offset [70, 25, 250] becomes 250 m along, 70 m across and 25 m up.
    Vector3 cam = L->runways[0].pointAt(250.0f, 70.0f) + Vector3{0, 25, 0};
    EXPECT_LT(Vector3::distance(Level::instance->pointcam->transform().position(), cam), 0.05f);

    // Works on a copy with the optional landing block removed; the false result tells the caller
    // that the level brought no path of its own.
    LevelEntry without = *entry;
    without.autoLanding.reset();
    EXPECT_FALSE(LevelBuilder::applyAutoLanding(without, *L));
}

} // namespace
} // namespace content
