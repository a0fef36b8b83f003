#include "content/race/RaceLevelSetup.h"

#include "content/career/CareerLevelSetup.h"
#include "content/landscape/LandscapeLayout.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/missions/manager2.h"

namespace content {

std::string RaceLevelSetup::ordinal(int n) {
    const int tens = n % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

void RaceLevelSetup::onAwake() {
    if (layout) applyLook(layout->look, &entry.weather);
    // A race table may word its task; otherwise every race has the same one.
    if (objective)
        objective->setText(entry.objective.empty()
                               ? "Fly through every ring and cross the finish line ahead of the other pilots."
                               : entry.objective);
    CareerLevelSetup::fillStartCards(entry, layout.get(), aircraftName.get(), levelFacts.get());
    // The scene's rain: a storm brings it. The race manager switches it off on the races that
    // fly dry and on for the one that always has it.
    if (auto* m = getComponent<manager2>(); m && m->Rain)
        m->Rain->setActive(entry.weather.sky && *entry.weather.sky == engine::SkyKind::Storm);
}

void RaceLevelSetup::onUpdate() {
    auto* m = getComponent<manager2>();
    if (!m) return;
    if (!windowsLayerHidden_) {
        // The windows layer stays up while the manager starts, so that it finds the windows by
        // their tags and hides them; the race then begins with the layer out of the way.
        windowsLayerHidden_ = true;
        if (m->UICanvas && !m->IsAlreadyPaused) m->UICanvas->setActive(false);
        if (m->time && !m->Timer) m->time->setActive(false);
    }
    // The throttle hint and its pointer go once the player has pushed the throttle up.
    if (m->Throtle && ((m->TutorialObj && m->TutorialObj->activeSelf()) ||
                       (m->throttlepoint && m->throttlepoint->activeSelf())))
        if (auto* slider = m->Throtle->getComponentInChildren<engine::Slider>(true);
            slider && slider->value() >= 0.95f) {
            if (m->TutorialObj) m->TutorialObj->setActive(false);
            if (m->throttlepoint) m->throttlepoint->setActive(false);
        }
    // Nobody knows the order in the air; what the race knows is how many finished first.
    if (m->counter != shownCount_) {
        shownCount_ = m->counter;
        if (position) position->setText(ordinal(m->counter + 1));
        if (finishedAhead)
            finishedAhead->setText(m->counter == 0 ? "" : std::to_string(m->counter) + " finished ahead");
    }
}

void RaceLevelSetup::onLateUpdate() {
    lifeCardHold_.step(startScreen && startScreen->activeInHierarchy(), lifeCard);
}

} // namespace content
