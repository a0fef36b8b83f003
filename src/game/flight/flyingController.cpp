/*
 * Looks up the level's objects once, 3 s after the start, and hides the fly button through a
 * routine that flypressed() starts. The two paths share no state.
 */
#include "game/flight/flyingController.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/SceneNames.h"

void flyingController::onStart() {
    invoke("Intial", 3.0f, [this] { Intial(); });
}

void flyingController::Intial() {
    if (engine::GameObject* player = engine::GameObject::findWithTag(tags::Player))
        rb = player->getComponent<engine::Rigidbody>();
    wings = engine::GameObject::find(objectnames::Wings);
    Btnpause = engine::GameObject::find("CarTiltControls/Pause");
}

void flyingController::ChangingSpeed() {
    engine::Log::debug("here actually speed getting high");
}

void flyingController::flypressed() {
    startRoutine(hideFlyButton());
}

engine::Routine flyingController::hideFlyButton() {
    // The routine pauses here, so BtnFly is tested as it is 2 s later.
    co_await engine::seconds(2.0f);
    if (BtnFly) BtnFly->setActive(false);
}
