/*
 * Fires one animator trigger per key press, in developer mode.
 */
#include "game/scenery/control.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/state/DevMode.h"

using namespace engine;

void control::onStart() {
    // Replaces an animator assigned beforehand; if none is found, onUpdate ignores the keys.
    anim = getComponent<Animator>();
}

void control::onUpdate() {
    if (!DevMode::enabled || !anim) return;
    if (Input::getKeyDown(KeyCode::Alpha1)) anim->setTrigger("open");
    if (Input::getKeyDown(KeyCode::Alpha2)) anim->setTrigger("close");
}
