/*
 * Turns the race's state into the fail label's text: opponents already counted as finished come
 * first, then the finish gate's state, and an empty answer leaves the label as it was.
 */
#include "content/race/RaceFailReason.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/missions/manager2.h"
#include "game/state/SceneNames.h"

namespace content {

std::string RaceFailReason::reasonNow() {
    manager2* m = manager2::instance.get();
    if (!m) return {};
    if (m->counter == 1) return "An opponent crossed the line first";
    if (m->counter > 1) return std::to_string(m->counter) + " opponents crossed the line first";
    // The finish gate goes when the player flies through it; a pacer only switches it off.
    if (engine::GameObject* finish = engine::GameObject::findWithTag(tags::completelvl)) {
        auto* box = finish->getComponent<engine::BoxCollider>();
        if (box && !box->enabled) return "The pacer reached the line first";
        return {};
    }
    // Reached when no opponent is counted and no object carries the finish tag.
    return "Too few rings before the finish";
}

void RaceFailReason::onEnable() {
    const std::string reason = reasonNow();
    if (reason.empty()) return;
    if (auto* t = getComponent<engine::Text>()) t->setText(reason);
}

} // namespace content
