/*
 * Fetches the Animator from its own object once, at start.
 */
#include "game/flight/AutoLanding.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void AutoLanding::onStart() {
    anim = getComponent<engine::Animator>();
}
