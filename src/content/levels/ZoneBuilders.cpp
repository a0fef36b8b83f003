#include "content/levels/ZoneBuilders.h"
#include "content/levels/ZoneKinds.h"

#include <algorithm>

#include "content/props/MarkerGeometry.h"
#include "content/props/PropRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// What every zone is: a named, tagged object with a trigger box.
GameObject& volume(const ZoneBuildContext& c) {
    const ZoneEntry& s = c.entry;
    GameObject& g = GameObject::create(s.name.empty() ? s.kind : s.name, c.parent);
    g.setTag(s.kind);
    g.transform().setPosition(c.pose.position);
    g.transform().setRotation(c.pose.rotation);
    auto& box = g.addComponent<engine::BoxCollider>();
    box.setIsTrigger(true);
    box.setSize(s.size);
    box.enabled = s.colliderEnabled;
    return g;
}

// The visible marker as a child, so hiding the zone (a passed checkpoint) hides it too.
void addMarker(GameObject& zone, ZoneMarker marker, const Vector3& size) {
    if (marker == ZoneMarker::None) return;
    GameObject& m = GameObject::create(ZoneBuilders::kMarkerChild, &zone);
    float opening = std::min(size.x, size.y);
    switch (marker) {
    case ZoneMarker::Ring:
        PropRenderer::attach(
            m, MarkerGeometry::ring(opening * 0.5f, std::max(0.8f, opening * 0.05f), {1.0f, 0.78f, 0.15f}),
            Surface::Glow);
        break;
    case ZoneMarker::Gate:
        m.transform().setLocalPosition({0, -size.y * 0.5f, 0});
        PropRenderer::attach(m,
                             MarkerGeometry::gate(size.x, size.y, {0.95f, 0.35f, 0.15f}, {1.0f, 1.0f, 1.0f}),
                             Surface::Glow);
        break;
    case ZoneMarker::Arrow:
        PropRenderer::attach(m, MarkerGeometry::arrow(std::max(6.0f, size.z), {0.25f, 0.85f, 0.35f}),
                             Surface::Glow);
        break;
    case ZoneMarker::Beacon:
        m.transform().setLocalPosition({0, -size.y * 0.5f, 0});
        PropRenderer::attach(
            m, MarkerGeometry::beacon(std::clamp(size.y * 0.4f, 4.0f, 12.0f), {1.0f, 0.45f, 0.1f}, {1, 1, 1}),
            Surface::Glow);
        break;
    case ZoneMarker::None:
        break;
    }
}

GameObject& markedVolume(const ZoneBuildContext& c) {
    GameObject& g = volume(c);
    addMarker(g, c.entry.marker, c.entry.size);
    return g;
}

} // namespace

const std::vector<ZoneBuilderEntry>& ZoneBuilders::table() {
    // Every zone kind is a tagged trigger volume with the marker its kind (or its table entry)
    // asks for, so the kinds' own list is the builders' list: a new kind needs no second row.
    static const std::vector<ZoneBuilderEntry> rows = [] {
        std::vector<ZoneBuilderEntry> r;
        for (const ZoneKind& k : zoneKinds())
            r.push_back({k.name, markedVolume});
        return r;
    }();
    return rows;
}

ZoneBuilderFn ZoneBuilders::find(std::string_view kind) {
    for (const ZoneBuilderEntry& e : table())
        if (e.kind == kind) return e.build;
    return nullptr;
}

GameObject& ZoneBuilders::build(const ZoneEntry& entry, const Pose& pose, GameObject* parent) {
    ZoneBuildContext c{entry, pose, parent};
    if (ZoneBuilderFn fn = find(entry.kind)) return fn(c);
    engine::Log::error(
        engine::Log::cat("zone kind \"", entry.kind, "\" has no builder; made an invisible volume"));
    return volume(c);
}

} // namespace content
