#include "content/career/CareerLevelSetup.h"

#include <cctype>
#include <cstdio>

#include "content/aircraft/AircraftTuning.h"
#include "content/landscape/LandscapeLayout.h"
#include "content/landscape/LandscapeLook.h"
#include "content/landscape/LandscapeScenes.h"
#include "content/levels/LevelBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/missions/Level.h"
#include "game/missions/manager.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

namespace content {

namespace {

std::string clock(float seconds) {
    const int s = static_cast<int>(seconds + 0.5f);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
    return buf;
}

} // namespace

std::string CareerLevelSetup::factsOf(const LevelEntry& e, const std::string& landscapeSky) {
    // The night landscape is an island whatever the hour.
    std::string land = e.landscape == "night" ? "Island" : e.landscape;
    if (!land.empty()) land[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(land[0])));
    const std::string sky = e.weather.sky ? skyKindName(*e.weather.sky) : landscapeSky;
    std::string time = "No time limit";
    if (e.flags.Timer && e.flags.TimerValue > 0)
        time = "Time " + clock(e.flags.TimerValue);
    else if (e.flags.TimerValue > 0)
        time = clock(e.flags.TimerValue) + " once the engine fails";
    return land + "\n" + sky + "\n" + time;
}

void CareerLevelSetup::fillStartCards(const LevelEntry& e, const LandscapeLayout* layout,
                                      engine::Text* aircraftName, engine::Text* levelFacts) {
    if (levelFacts) levelFacts->setText(factsOf(e, layout ? skyKindName(layout->look.sky) : "Day"));
    if (aircraftName)
        if (const AircraftTuning* t = AircraftTable::find(Keys::currentplane()))
            aircraftName->setText(t->displayName);
}

void CareerLevelSetup::onAwake() {
    if (layout) applyLook(layout->look, &entry.weather);
    if (objective) objective->setText(entry.objective);
    fillStartCards(entry, layout.get(), aircraftName.get(), levelFacts.get());
    if (thunder && entry.weather.sky && *entry.weather.sky == engine::SkyKind::Storm)
        thunder->setActive(true);
    auto* m = getComponent<manager>();
    if (!m) return;
    const int a = Keys::currentplane();
    if (a >= 0 && a < static_cast<int>(m->planes.size()) && m->planes[static_cast<size_t>(a)]) {
        engine::GameObject& plane = *m->planes[static_cast<size_t>(a)];
        m->PlaneRigidbody = engine::Ref<engine::Rigidbody>(plane.getComponent<engine::Rigidbody>());
        m->ParentOBj = plane.ref();
        if (engine::Transform* smoke = plane.transform().find(objectnames::SmokePoint)) {
            m->SmokePoint = smoke->gameObject().ref();
            // The engine-problem push is applied at ForcePoint's local position taken as a world
            // position, so the point is a root object kept on the aircraft's nose.
            engine::GameObject& force = engine::GameObject::create("EngineForcePoint");
            force.transform().setPosition(smoke->position());
            m->ForcePoint = force.ref();
            forcePoint_ = force.ref();
            smokePoint_ = smoke->gameObject().ref();
        }
    }
}

// The countdown is the player's time to fly: it does not run on the start screen (the
// aircraft waits there through the pilot input's own wait for PLAY).
void CareerLevelSetup::holdCountdownUntilPlay() {
    auto* m = getComponent<manager>();
    if (!m || !startScreen) return;
    const bool waiting = startScreen->activeInHierarchy();
    lifeCardHold_.step(waiting, lifeCard);
    if (waiting && !countdownHeld_) {
        m->TimeStopper = true;
        countdownHeld_ = true;
    } else if (!waiting && countdownHeld_) {
        m->TimeStopper = false;
        countdownHeld_ = false;
    }
}

// Resume and the other ways out of a window hide the window, not always the layer under it;
// a layer left up with nothing on it would dim the flight and take every press.
void CareerLevelSetup::putAwayEmptyWindowsLayer() {
    if (!windowsLayer || !windowsLayer->activeSelf()) return;
    for (engine::GameObject* w : windowsLayer->children())
        if (w->activeSelf() && w->name() != "Dim") return;
    windowsLayer->setActive(false);
}

void CareerLevelSetup::onLateUpdate() {
    holdCountdownUntilPlay();
    putAwayEmptyWindowsLayer();
    if (forcePoint_ && smokePoint_) forcePoint_->transform().setPosition(smokePoint_->transform().position());
}

void CareerLevelSetup::onUpdate() {
    if (!windowsLayerHidden_) {
        // The windows layer stays up while the manager starts, so that it finds the windows by
        // their tags and hides them; the flight then begins with the layer out of the way.
        windowsLayerHidden_ = true;
        if (auto* m = getComponent<manager>()) {
            if (m->UICanvas && !m->IsAlreadyPaused) m->UICanvas->setActive(false);
            // The countdown shows only on a level that has one (the engine problem shows it later).
            if (m->time && !m->Timer) m->time->setActive(false);
        }
    }
    // The landscape loads asynchronously: its `Level` appears a few frames after the start.
    if (landingApplied_ || !Level::instance || !layout) return;
    LevelBuilder::applyAutoLanding(entry, *layout);
    landingApplied_ = true;
}

} // namespace content
