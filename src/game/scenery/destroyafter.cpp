/*
 * Schedules its object's destruction on enabling, using `time` as set then.
 */
#include "game/scenery/destroyafter.h"

#include "engine/core/GameObject.h"

void destroyafter::onEnable() {
    engine::GameObject::destroy(&gameObject(), time);
}
