#pragma once
// Builds what a level table gives one level into the open scene, placed in its landscape:
// the route's zones in order (under "Route", which keeps the next one glowing), obstacles,
// markers, the manager's spawn points, and the opponents' waypoint groups. The level scene
// wires these into its level manager and `Level`.
#include <vector>

#include "content/landscape/LandscapeLayout.h"
#include "content/levels/LevelTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

struct BuiltLevel {
    engine::Ref<engine::GameObject> root;  // "<level name> Content"
    engine::Ref<engine::GameObject> route; // zones as children, in route order
    std::vector<engine::Ref<engine::GameObject>> zones;
    engine::Ref<engine::GameObject> obstacles, markers;
    // The four spawn points, named after the manager's fields; a missing one is a copy of the
    // first.
    engine::Ref<engine::GameObject> spawnpointplane1, spawnpointplane2, spawnpointplane3and4,
        spawnpointplane4and5and6and7and8;
    // One waypoint group per opponent, in the table's order: the group object is a route
    // follower's `PathGroup`, its children the waypoints.
    std::vector<engine::Ref<engine::GameObject>> opponentPaths;
};

class LevelBuilder {
  public:
    static BuiltLevel build(const LevelEntry& level, const LandscapeLayout& layout,
                            engine::GameObject* parent = nullptr);
    // Moves the landscape's automatic-landing path and camera point (the running `Level`) to
    // the level's own; false when there is no `Level` or the level has no landing of its own.
    static bool applyAutoLanding(const LevelEntry& level, const LandscapeLayout& layout);
};

} // namespace content
