#include "game/missions/spaw.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

using namespace engine;

void spaw::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player")) other.gameObject().transform().setPosition(SpawnPoint);
}
