#include "game/scenery/RotaeLight3.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void RotaeLight3::onUpdate() {
    // A turning lamp is only seen: off every picture it waits and then turns by all it missed.
    double t = 0.0;
    if (!sight_.due(gameObject(), Time::deltaTime(), t)) return;
    transform().rotate(Vector3(0.0f, 0.0f, scenery::SightClock::turn(NoUP ? -50.0f : 50.0f, t)));
}
