/*
 * Sets the death trigger on a hit by the player; other objects, or a missing animator, change
 * nothing.
 */
#include "game/traffic/newnew.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/state/SceneNames.h"

void newnew::onCollisionEnter(const engine::Collision& c) {
    if (c.gameObject && c.gameObject->compareTag(tags::Player) && animator) animator->setTrigger("isDead");
}
