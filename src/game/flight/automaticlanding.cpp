/*
 * All the work happens in onEnable, which uses the stored aircraft number to pick an entry of
 * planes. plane() checks the range and show() checks for null, so a short or partly filled list
 * shows nothing. The 0.2 time scale stays until other code sets it again, as MainMenu::onStart
 * does.
 */
#include "game/flight/automaticlanding.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"
#include "game/state/LevelIndex.h"

namespace {
void hideLevelCanvas() {
    if (engine::GameObject* g = engine::GameObject::findWithTag(tags::NCanvas))
        if (auto* canvas = g->getComponent<engine::Canvas>()) canvas->enabled = false;
}
} // namespace

void automaticlanding::onEnable() {
    hideLevelCanvas();
    engine::Time::setTimeScale(0.2f);
    const int aircraft = Keys::currentplane();
    if (aircraft == 1 || aircraft == 2) {
        show(aircraft);
        if (aircraft == 1) hideLevelCanvas();
        // Only aircraft 1 and 2 have this extra child, at index 1.
        if (Keys::inMode(state::GameMode::Rescue) && Keys::RescueLevels() == 37) {
            engine::GameObject* entry = plane(aircraft);
            if (entry && entry->children().size() > 1) entry->children()[1]->setActive(true);
        }
    } else if (aircraft >= 3 && aircraft <= state::kLastAircraft) {
        show(aircraft);
    }
}

engine::GameObject* automaticlanding::plane(int aircraft) const {
    // Negative numbers must be caught before the cast, which would turn them into huge indexes.
    if (aircraft < 0 || aircraft >= static_cast<int>(planes.size())) return nullptr;
    return planes[static_cast<size_t>(aircraft)].get();
}

void automaticlanding::show(int aircraft) {
    if (engine::GameObject* entry = plane(aircraft)) entry->setActive(true);
}
