/*
 * Shows one character of a set and checks for death before it reads any key. The class-wide `a`
 * starts the death routine, and the class-wide `dead` then stops both update methods; character
 * switching, attacking and walking need developer mode.
 */
#include "game/traffic/DemoController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/DevMode.h"

using namespace engine;

bool DemoController::a = false;

void DemoController::onStart() {
    instance = this;
    showOnly(currentChar);
    animator = getComponentInChildren<Animator>();
}

void DemoController::onDestroy() {
    // The handle belongs to whichever creature started last, so an earlier one leaves it alone.
    if (instance == this) instance = nullptr;
}

void DemoController::showOnly(int index) {
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i]) characters[i]->setActive(static_cast<int>(i) == index);
}

void DemoController::onUpdate() {
    if (dead) return;
    if (a && !dying_) {
        dying_ = true;
        startRoutine(death());
        return;
    }
    // The walking and character controls are a preview tool: a player's steering keys must
    // never move the creatures of the level.
    if (!DevMode::enabled) return;
    // The empty check keeps the modulo below from dividing by zero; with three characters, index 2
    // wraps to (2 + 1) % 3 = 0.
    if (Input::getKeyDown(KeyCode::Tab) && !characters.empty()) {
        currentChar = (currentChar + 1) % static_cast<int>(characters.size());
        showOnly(currentChar);
    }
    if (Input::getKeyDown(KeyCode::Space) && animator) animator->setTrigger("attack");
}

void DemoController::onFixedUpdate() {
    if (dead || !DevMode::enabled) return;
    const float h = Input::getAxis("Horizontal"), v = Input::getAxis("Vertical");
    if (h == 0.0f && v == 0.0f) return;
    // Movement follows the world axes whatever way the creature faces: full input at speed 2 and a
    // 0.02 s step moves 0.04 units.
    transform().translate(Vector3(h, 0.0f, v) * (walkSpeed * Time::fixedDeltaTime()), Space::World);
}

Routine DemoController::death() {
    if (animator) animator->setTrigger("isDead");
    if (auto* body = getComponent<Rigidbody>()) {
        body->setVelocity(Vector3::zero());
        body->setAngularVelocity(Vector3::zero());
    }
    // Set before the wait, so the freeze does not come 3 s late.
    dead = true;
    co_await seconds(3.0f);
}
