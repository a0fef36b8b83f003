#include "game/scenery/RotaeLight.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void RotaeLight::onUpdate() {
    // A turning lamp is only seen: off every picture it waits and then turns by all it missed.
    double t = 0.0;
    if (!sight_.due(gameObject(), Time::deltaTime(), t)) return;
    if (NoUP)
        transform().rotate(Vector3(0.0f, 0.0f, scenery::SightClock::turn(800.0f, t)));
    else
        transform().rotate(Vector3(0.0f, scenery::SightClock::turn(30.0f, t), 0.0f));
}
