/*
 * Moves the truck toward its target and turns both lights every frame, while a tagged contact
 * starts a separate timed routine that stops the wheel animators and raises truckCollide for a
 * while. The contact does not stop the movement itself.
 */
#include "game/missions/FireTruckMove.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/state/SceneNames.h"

using namespace engine;

void FireTruckMove::onUpdate() {
    const float dt = Time::deltaTime();
    if (target)
        transform().setPosition(
            Vector3::moveTowards(transform().position(), target->transform().position(), speed * dt));

    // The angles are summed here and written out whole; scaling by dt keeps the turning rate
    // independent of the frame rate.
    lightVec1.y += lightSpeed * dt;
    lightVec2.y += lightSpeed * dt;
    if (light1) light1->transform().setEulerAngles(lightVec1);
    if (light2) light2->transform().setEulerAngles(lightVec2);
}

void FireTruckMove::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag(tags::TruckWheelAnim))
        startRoutine(standAfterContact(other.gameObject().ref()));
}

// truckCollide goes up 0.2 s after the contact and down again 0.2 + 6.0 + 0.3 = 6.5 s later. The
// touched object is hidden before the first wait.
Routine FireTruckMove::standAfterContact(Ref<GameObject> touching) {
    for (auto& wheel : wheelAnim)
        if (wheel) wheel->enabled = false;
    if (touching) touching->setActive(false);
    co_await seconds(0.2f);
    truckCollide = true;
    co_await seconds(0.2f);
    co_await seconds(6.0f);
    co_await seconds(0.3f);
    truckCollide = false;
}
