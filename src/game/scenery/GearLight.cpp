/*
 * Turns key presses into the animator's "Lon" flag; without developer mode or an animator, keys do
 * nothing.
 */
#include "game/scenery/GearLight.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "game/state/DevMode.h"

using namespace engine;

void GearLight::onUpdate() {
    if (!DevMode::enabled || !anim) return;
    if (Input::getKeyDown(KeyCode::C)) anim->setBool("Lon", true);
    if (Input::getKeyDown(KeyCode::V)) anim->setBool("Lon", false);
}
