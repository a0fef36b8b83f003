#include "game/missions/tilting.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"

using namespace engine;

void tilting::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("Player") && customImage) customImage->enabled = true;
}
