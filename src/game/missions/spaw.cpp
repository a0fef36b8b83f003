/*
 * Moves an entering object tagged Player to SpawnPoint, setting its position but not its rotation.
 */
#include "game/missions/spaw.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/state/SceneNames.h"

using namespace engine;

void spaw::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag(tags::Player)) other.gameObject().transform().setPosition(SpawnPoint);
}
