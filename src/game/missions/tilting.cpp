/*
 * Enables customImage when an object tagged Player enters; other colliders and an unset image are
 * ignored.
 */
#include "game/missions/tilting.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/state/SceneNames.h"

using namespace engine;

void tilting::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag(tags::Player) && customImage) customImage->enabled = true;
}
