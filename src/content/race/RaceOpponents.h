#pragma once
// The opponents of one race: the game's own aircraft in liveries of their own, each flown by a
// route follower along its waypoint group, on a kinematic body whose collider meets the
// route's zones (and whose tag the other opponents' sensors brake for). They wait on the grid,
// their followers switched off, until the race manager's countdown says "GO".
#include <vector>

#include "content/levels/LevelTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TrafficController;
class manager2;

namespace content {

struct BuiltOpponents {
    engine::Ref<engine::GameObject> group; // inactive; the race manager activates it
    std::vector<engine::Ref<TrafficController>> followers;
    // Inactive; the player's aircraft brings them in at the level's "checkforAi" zone.
    engine::Ref<engine::GameObject> pacers;
};

class RaceOpponents {
  public:
    // `paths` are the waypoint groups LevelBuilder made for the level's opponents, in order.
    // `speed3x` is the faster fast-forward button a pacer's zone may bring out.
    static BuiltOpponents build(const LevelEntry& level,
                                const std::vector<engine::Ref<engine::GameObject>>& paths, manager2* race,
                                engine::GameObject& parent,
                                const engine::Ref<engine::GameObject>& speed3x = {});
    // The paint of opponent `index` (another colour for each, never the player's).
    static engine::Color livery(int index);
};

} // namespace content
