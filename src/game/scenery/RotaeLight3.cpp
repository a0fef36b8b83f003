#include "game/scenery/RotaeLight3.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/SightOnly.h"

using namespace engine;

void RotaeLight3::onUpdate() {
    if (scenery::nobodyWatches()) return; // a turning lamp is only seen
    const float dt = Time::deltaTime();
    transform().rotate(Vector3(0.0f, 0.0f, (NoUP ? -50.0f : 50.0f) * dt));
}
