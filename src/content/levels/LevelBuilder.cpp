/*
 * Turns one LevelEntry into GameObjects under a single root and returns references to them in a
 * BuiltLevel, grouped as route, obstacles, markers, spawn points and opponent paths. Each
 * placement in the entry goes through resolvePlacement with the landscape's layout, which is where
 * the table's anchors become positions. applyAutoLanding is separate and creates no objects: it
 * moves the path and camera point of the running Level, so Level::instance must be set before it
 * is called.
 */
#include "content/levels/LevelBuilder.h"

#include "content/levels/Placement.h"
#include "content/levels/ZoneBuilders.h"
#include "content/props/ObstacleBuilder.h"
#include "content/props/RouteHighlight.h"
#include "engine/anim/SplinePath.h"
#include "game/missions/Level.h"

namespace content {

using engine::GameObject;
using engine::Ref;

namespace {

// Applies the resolved rotation as well as the position, unlike the opponents' waypoints, which
// take only the position.
Ref<GameObject> spawnPoint(const char* name, const PlacementEntry& at, const LandscapeLayout& L,
                           GameObject& parent) {
    GameObject& g = GameObject::create(name, &parent);
    Pose p = resolvePlacement(at, L);
    g.transform().setPosition(p.position);
    g.transform().setRotation(p.rotation);
    return g.ref();
}

} // namespace

BuiltLevel LevelBuilder::build(const LevelEntry& level, const LandscapeLayout& L, GameObject* parent) {
    BuiltLevel out;
    GameObject& root = GameObject::create(level.name + " Content", parent);
    out.root = root.ref();

    GameObject& route = GameObject::create("Route", &root);
    route.addComponent<RouteHighlight>();
    out.route = route.ref();
    for (const ZoneEntry& z : level.zones) {
        GameObject& g = ZoneBuilders::build(z, resolvePlacement(z.at, L), &route);
        // A zone that starts switched off is still stored below, so out.zones[i] belongs to
        // level.zones[i].
        if (!z.active) g.setActive(false);
        out.zones.push_back(g.ref());
    }

    GameObject& obstacles = GameObject::create("Obstacles", &root);
    out.obstacles = obstacles.ref();
    for (const ObstacleEntry& o : level.obstacles)
        ObstacleBuilder::obstacle(o, resolvePlacement(o.at, L), obstacles);
    GameObject& markers = GameObject::create("Markers", &root);
    out.markers = markers.ref();
    for (const MarkerEntry& m : level.markers)
        ObstacleBuilder::marker(m, resolvePlacement(m.at, L), markers);

    GameObject& spawns = GameObject::create("Spawn Points", &root);
    const LevelSpawns& s = level.spawns;
    out.spawnpointplane1 = spawnPoint("spawnpointplane1", s.spawnpointplane1, L, spawns);
    // A level that gives only spawnpointplane1 still gets four objects: each absent point is
    // resolved from the first one's entry but keeps its own name.
    out.spawnpointplane2 =
        spawnPoint("spawnpointplane2", s.spawnpointplane2.value_or(s.spawnpointplane1), L, spawns);
    out.spawnpointplane3and4 =
        spawnPoint("spawnpointplane3and4", s.spawnpointplane3and4.value_or(s.spawnpointplane1), L, spawns);
    out.spawnpointplane4and5and6and7and8 =
        spawnPoint("spawnpointplane4and5and6and7and8",
                   s.spawnpointplane4and5and6and7and8.value_or(s.spawnpointplane1), L, spawns);

    if (!level.opponents.empty()) {
        GameObject& paths = GameObject::create("Opponent Paths", &root);
        for (const OpponentEntry& o : level.opponents) {
            GameObject& group = GameObject::create(o.name + " Path", &paths);
            for (size_t i = 0; i < o.route.size(); ++i) {
                // Numbered from 0, as RestartingPoint counts them.
                GameObject& wp = GameObject::create("Waypoint " + std::to_string(i), &group);
                wp.transform().setPosition(resolvePlacement(o.route[i], L).position);
            }
            out.opponentPaths.push_back(group.ref());
        }
    }
    return out;
}

bool LevelBuilder::applyAutoLanding(const LevelEntry& level, const LandscapeLayout& L) {
    if (!level.autoLanding || !Level::instance) return false;
    Level& target = *Level::instance;
    if (target.path) {
        std::vector<engine::Vector3> points;
        // A path is replaced as a whole: its new points are gathered here first and converted in
        // place below.
        for (const PlacementEntry& p : level.autoLanding->path)
            points.push_back(resolvePlacement(p, L).position);
        // The path's points are local to its object.
        for (auto& p : points)
            p = target.path->transform().inverseTransformPoint(p);
        target.path->setPoints(points);
    }
    if (target.pointcam)
        target.pointcam->transform().setPosition(resolvePlacement(level.autoLanding->camera, L).position);
    // Path and camera point are moved independently, so true does not mean that the Level had
    // both.
    return true;
}

} // namespace content
