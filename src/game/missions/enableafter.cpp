/*
 * Polls the race flag of the open scene's manager each frame and moves the level from intro camera
 * to main camera to playable HUD. Scene 2 follows the career manager, scenes 3 and 4 the race
 * manager. A raised flag starts the intro animation and is cleared at once; startrace then hands
 * over to the main camera and countdown. The object switches itself off when the countdown reports
 * its end.
 */
#include "game/missions/enableafter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/missions/COMPLETECOUNTER.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/state/SceneNames.h"

using engine::GameObject;

namespace {

int openScene() {
    return engine::Runtime::current().scenes().activeScene().buildIndex;
}

} // namespace

void enableafter::onEnable() {
    maincamera = GameObject::findWithTag(tags::MainCamera);
}

void enableafter::delay() {
    maincamera = GameObject::findWithTag(tags::MainCamera);
    COntrolsHUD = GameObject::findWithTag(tags::HUDPANEL);
}

void enableafter::cam() {
    if (GameObject* g = GameObject::findWithTag(tags::MaineCamera)) g->setActive(false);
}

void enableafter::showHud(bool shown) {
    // In this class only delay() fills COntrolsHUD, so until that event has run, hiding and
    // showing the HUD do nothing.
    if (!COntrolsHUD) return;
    if (auto* group = COntrolsHUD->getComponent<engine::CanvasGroup>()) {
        group->setAlpha(shown ? 1.0f : 0.0f);
        group->setInteractable(shown);
        group->setBlocksRaycasts(shown);
    }
}

void enableafter::onUpdate() {
    const int scene = openScene();
    manager* career = manager::instance.get();
    manager2* race = manager2::instance.get();

    // The main camera waits while the intro flies.
    if (scene == 2 && !maincamera && career && !career->racebool) {
        if (GameObject* g = GameObject::findWithTag(tags::MainCamera)) {
            // Keeping the reference before switching the camera off lets startrace() activate the
            // same object again, and stops this block from repeating while it is held.
            maincamera = g->ref();
            g->setActive(false);
        }
    }
    // The flag is cleared further down in the same frame, so cam() is scheduled once per raised
    // flag and not on every frame.
    if (scene == 3 && !maincamera && race && race->racebool1) invoke("cam", 2.0f, [this] { cam(); });
    if (scene == 4 && !maincamera && race && !race->racebool1) {
        if (GameObject* g = GameObject::findWithTag(tags::MainCamera)) {
            maincamera = g->ref();
            g->setActive(false);
        }
    }

    const bool countdownDone = COMPLETECOUNTER::instance && COMPLETECOUNTER::instance->HUDEnable_bool;
    if (scene == 2 && career && career->racebool) {
        if (thiscamera) thiscamera->enabled = true;
        career->racebool = false;
        showHud(false);
    }
    // Unlike scenes 2 and 4, scene 3 leaves the HUD as it is during the intro.
    if (scene == 3 && race && race->racebool1) {
        if (thiscamera) thiscamera->enabled = true;
        race->racebool1 = false;
    }
    if (scene == 4 && race && race->racebool1) {
        if (thiscamera) thiscamera->enabled = true;
        race->racebool1 = false;
        showHud(false);
    }
    // This comes after the flag blocks, so if both happen in one frame the HUD ends up shown.
    if ((scene >= 2 && scene <= 4) && countdownDone) {
        showHud(true);
        gameObject().setActive(false);
    }
}

void enableafter::startrace() {
    if (maincamera) maincamera->setActive(true);
    if (countdown) countdown->enabled = true;
    const int scene = openScene();
    if (scene == 2 && manager::instance) manager::instance->racebool = false;
    if (scene == 3 && manager2::instance) manager2::instance->racebool1 = false;
    // The intro camera stays enabled for another 1.5 seconds after the main camera is back.
    invoke("Startrace", 1.5f, [this] { Startrace(); });
}

void enableafter::Startrace() {
    if (auto* camera = getComponent<engine::Camera>()) camera->enabled = false;
}
