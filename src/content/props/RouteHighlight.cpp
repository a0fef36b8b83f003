/*
 * Finds the first active checkpoint or finish zone with a marker, in child order, and repaints the
 * markers only when that answer changes.
 */
#include "content/props/RouteHighlight.h"

#include "content/props/PropRenderer.h"
#include "game/state/SceneNames.h"

namespace content {

void RouteHighlight::refresh() {
    engine::GameObject* next = nullptr;
    for (engine::GameObject* zone : gameObject().children()) {
        if (!zone->activeSelf() || !zone->child("Marker")) continue;
        if (zone->compareTag(tags::checkpoint) || zone->compareTag(tags::completelvl)) {
            next = zone;
            break;
        }
    }
    // Until the first pass is done, a null result must still go on, or a route with no next zone
    // would never have its markers set dim.
    if (any_ && current_.get() == next) return;
    for (engine::GameObject* zone : gameObject().children())
        if (engine::GameObject* marker = zone->child("Marker")) PropRenderer::setGlow(*marker, zone == next);
    current_ = engine::Ref<engine::GameObject>(next);
    any_ = true;
}

} // namespace content
