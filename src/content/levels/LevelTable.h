#pragma once
// One mode's level table as loaded from data/<mode>.json: per level its landscape, spawn
// points, route of zones, obstacles, the manager's flags, the automatic-landing path and
// camera point, sky and weather, and the opponents' routes. Plain data: LevelBuilder turns a
// LevelEntry into scene objects.
#include <optional>
#include <string>
#include <vector>

#include "content/landscape/LandscapeLook.h"
#include "content/levels/ZoneKinds.h"
#include "engine/math/Vector3.h"

namespace content {

enum class GameMode { Career, Race, Rescue };
const char* gameModeName(GameMode m);
// Level index range of a mode: career 0..24, race 25..35, rescue 37..46.
int firstLevelIndex(GameMode m);
int lastLevelIndex(GameMode m);
// The number the player sees for a level index (career index + 1, race index - 24, rescue
// index - 36).
int shownLevelNumber(GameMode m, int index);

// Where something goes. Without an anchor `offset` is a world position; with one it is metres
// right (x), up (y) and forward (z) of the anchor, turned by the anchor's heading.
// With `aboveGround` the final height is `offset.y` above the ground under the point.
struct PlacementEntry {
    std::string anchor;
    engine::Vector3 offset;
    bool aboveGround = false;
    engine::Vector3 rotation; // euler degrees; with an anchor, its heading is added to the yaw
};

struct ZoneEntry {
    std::string kind; // a name of zoneKinds(): also the tag
    std::string name; // object name; empty = the kind's name
    PlacementEntry at;
    engine::Vector3 size; // trigger box
    ZoneMarker marker = ZoneMarker::None;
    bool colliderEnabled = true; // default by kind: "levelcomplete" starts off until automatic landing
    bool active = true;
};

struct ObstacleEntry {
    std::string kind;  // a name of obstacleKinds()
    std::string name;  // empty = the kind's name ("hurdles" also stops the creatures)
    PlacementEntry at; // the middle of its base
    engine::Vector3 size;
};

struct MarkerEntry {
    std::string kind; // a name of markerKinds()
    std::string name;
    PlacementEntry at;
    float scale = 1.0f;
};

// The manager's spawn points by aircraft family. Race and rescue levels have no fourth one.
// A missing point falls back to spawnpointplane1.
struct LevelSpawns {
    PlacementEntry spawnpointplane1;
    std::optional<PlacementEntry> spawnpointplane2;
    std::optional<PlacementEntry> spawnpointplane3and4;
    std::optional<PlacementEntry> spawnpointplane4and5and6and7and8;
};

// The designer-set flags of the level manager.
struct LevelFlags {
    bool Timer = false;
    float TimerValue = 0.0f;
    bool FireFightee = false;
    bool Goods = false;
    bool SpotLanding = false;
    bool landinglvl = false;
    bool racebool = false;
};

struct AutoLandingEntry {
    std::vector<PlacementEntry> path; // the approach, first point first
    PlacementEntry camera;            // the camera point of the landing view
};

struct WeatherEntry {
    std::optional<SkyKind> sky; // empty: the landscape's own sky
    float fogScale = 1.0f;      // multiplies the landscape's fog density
};

struct OpponentEntry {
    std::string name;
    // "TrafficController" (on the grid, starts at "GO") or "newtrafficrace" (joins the race when
    // the player passes a "checkforAi" zone; flies at the speed the zones give all of its kind).
    std::string follower = "TrafficController";
    int aircraft = 1;        // model, 1..9 in garage order
    float speed = 300.2f;    // target speed, units per second
    int RestartingPoint = 0; // waypoint to continue from after the last one
    std::vector<PlacementEntry> route;
};

struct LevelEntry {
    int index = 0;         // the level index
    std::string name;      // the level object's name ("Level7"); default "Level<shown>"
    std::string landscape; // a landscape scene name
    std::string objective; // the one line the start screen gives the player
    LevelSpawns spawns;
    LevelFlags flags;
    std::vector<ZoneEntry> zones; // the route, in the order it is flown
    std::vector<ObstacleEntry> obstacles;
    std::vector<MarkerEntry> markers;
    std::optional<AutoLandingEntry> autoLanding;
    WeatherEntry weather;
    std::vector<OpponentEntry> opponents;
};

struct LevelTable {
    std::string file;
    GameMode mode = GameMode::Career;
    std::vector<LevelEntry> levels;
    const LevelEntry* find(int index) const;
};

} // namespace content
