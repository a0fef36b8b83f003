/*
 * Turns the light by rate times frame time: at 2000 degrees per second, a 0.02 s frame adds 40
 * degrees.
 */
#include "game/scenery/RotaeLight4.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/SightOnly.h"

using namespace engine;

void RotaeLight4::onUpdate() {
    if (scenery::nobodyWatches()) return; // a turning lamp is only seen
    const float dt = Time::deltaTime();
    transform().rotate(Vector3(0.0f, 0.0f, (NoUP ? -200.0f : 2000.0f) * dt));
}
