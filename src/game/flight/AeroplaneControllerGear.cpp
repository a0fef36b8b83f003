// The gear operations of the player's aircraft and the two automatic landings.
#include "engine/anim/Animator.h"
#include "engine/anim/SplineFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/automaticlanding.h"
#include "game/missions/Level.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

namespace {

// Null both when no object carries the tag and when the object lacks a T, so callers need one
// test.
template <class T> T* componentOnTagged(std::string_view tag) {
    engine::GameObject* g = engine::GameObject::findWithTag(tag);
    return g ? g->getComponent<T>() : nullptr;
}

void setCanvasOnTagged(std::string_view tag, bool on) {
    if (auto* canvas = componentOnTagged<engine::Canvas>(tag)) canvas->enabled = on;
}

} // namespace

// Takes the gear objects from the manager of the stored mode and hides both. The pair stays cached
// in the controller, and checkgearOff later works on the cached gearupobj. With no stored mode, or
// no manager for it, the early return leaves the cached pair and its visibility as they were.
void AeroplaneController::checkgear() {
    const auto mode = Keys::gameMode();
    if (!mode) return;
    switch (*mode) {
    case state::GameMode::Career:
        if (!ManagerOBJ) return;
        gearupobj = ManagerOBJ->gearupobjM1;
        geardownobj = ManagerOBJ->geardownobjM1;
        break;
    case state::GameMode::Race:
        if (!ManagerOBJ2) return;
        gearupobj = ManagerOBJ2->gearupobjM2;
        geardownobj = ManagerOBJ2->geardownobjM2;
        break;
    case state::GameMode::Rescue:
        if (!ManagerOBJ3) return;
        gearupobj = ManagerOBJ3->gearupobjM3;
        geardownobj = ManagerOBJ3->geardownobjM3;
        break;
    }
    if (gearupobj) gearupobj->setActive(false);
    if (geardownobj) geardownobj->setActive(false);
}

void AeroplaneController::checkgearOff() {
    if (gearupobj) gearupobj->setActive(false);
}

void AeroplaneController::checkgearOn() {
    engine::Log::debug("GEARONSTART");
}

void AeroplaneController::decplanelanding() {
    boolreducspeed = true;
}

void AeroplaneController::automaticlandings() {
    // The flag guards only the follower. It is set after a successful add, so a repeat call adds
    // no second one, while a failed attempt is tried again on the next call.
    if (!once) {
        // The follower goes on the level's copy of the current aircraft; the level's own timed
        // sequence binds it to the approach path.
        manager* career = manager::instance.get();
        const int aircraft = Keys::currentplane();
        // The stored index is checked at both ends before use: with 5 planes, 0 to 4 pass, while
        // -1, 5 or an empty slot ends in the warning.
        if (career && aircraft >= 0 && aircraft < static_cast<int>(career->planes.size()) &&
            career->planes[static_cast<size_t>(aircraft)]) {
            career->planes[static_cast<size_t>(aircraft)]->addComponent<engine::SplineFollower>();
            once = true;
        } else {
            engine::Log::warning(
                "automaticlandings: no aircraft of the career level to put on the landing path");
        }
    }
    if (Level* level = Level::instance.get()) startRoutine(level->kk());
    if (imageanim) imageanim->setActive(true);
    setCanvasOnTagged(tags::NCanvas, false);
    setCanvasOnTagged(tags::hd, true);
}

void AeroplaneController::newit() {
    if (!Keys::inMode(state::GameMode::Rescue)) return;
    engine::Animator* cutScene = componentOnTagged<engine::Animator>(tags::activeanim);
    if (cutScene) cutScene->enabled = true;
    if (auto* landing = componentOnTagged<automaticlanding>(tags::activeplane)) landing->enabled = true;
    const int level = Keys::RescueLevels();
    // On levels 37 to 39 the animator enabled above goes off again within the same call, while the
    // landing component stays on. Level 36 keeps both.
    if (cutScene && (level == 37 || level == 38 || level == 39)) cutScene->enabled = false;
}
