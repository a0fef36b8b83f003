#pragma once
// The builder of each zone kind of zoneKinds(), which makes its object: the object (named after
// the zone, or after its kind), its tag (the kind), a trigger box collider and its visible
// marker (a checkpoint ring, the finish gate, an arrow, a beacon, or nothing for the prompt
// and event volumes).
#include <string_view>
#include <vector>

#include "content/levels/LevelTable.h"
#include "content/levels/Placement.h"

namespace engine {
class GameObject;
}

namespace content {

struct ZoneBuildContext {
    const ZoneEntry& entry;
    Pose pose;
    engine::GameObject* parent = nullptr;
};

using ZoneBuilderFn = engine::GameObject& (*)(const ZoneBuildContext&);

struct ZoneBuilderEntry {
    std::string_view kind;
    ZoneBuilderFn build;
};

class ZoneBuilders {
  public:
    // One row per zone kind of zoneKinds().
    static const std::vector<ZoneBuilderEntry>& table();
    static ZoneBuilderFn find(std::string_view kind);
    // Builds a zone; a kind missing from the table (only a hand-made entry can have one) is
    // logged and built as a plain invisible volume with that tag.
    static engine::GameObject& build(const ZoneEntry& entry, const Pose& pose, engine::GameObject* parent);
    // The name of the child that carries a zone's visible marker.
    static constexpr const char* kMarkerChild = "Marker";
};

} // namespace content
