#pragma once
// The kinds of things a level table may place, with what each becomes by default. A zone
// kind's name is the tag its trigger volume gets, the tag the aircraft's contact handler or a
// route follower reacts to. The builders that make them are in ZoneBuilders.
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace content {

// The visible part of a zone. Prompt and event volumes are invisible.
enum class ZoneMarker { None, Ring, Gate, Arrow, Beacon };

struct ZoneKind {
    std::string_view name; // also the tag
    ZoneMarker marker;     // shown unless the table asks otherwise
    engine::Vector3 size;  // trigger box, metres (x across, y up, z along)
    std::string_view purpose;
    bool colliderEnabled = true; // "levelcomplete" waits for the automatic landing to switch it on
};

const std::vector<ZoneKind>& zoneKinds();
const ZoneKind* findZoneKind(std::string_view name);

const char* zoneMarkerName(ZoneMarker m);
bool parseZoneMarker(std::string_view name, ZoneMarker& out);

// Solid things a level adds: every one is an obstacle tagged "Hurdles" except the extra
// landing spot ("spot", named "Spot").
struct ObstacleKind {
    std::string_view name;
    engine::Vector3 size;
    std::string_view purpose;
};
const std::vector<ObstacleKind>& obstacleKinds();
const ObstacleKind* findObstacleKind(std::string_view name);

// Decorations and markers without contact reactions.
const std::vector<std::string_view>& markerKinds();
bool isMarkerKind(std::string_view name);

} // namespace content
