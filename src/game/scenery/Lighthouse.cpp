#include "game/scenery/Lighthouse.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Lighthouse::onAwake() {
    tr = &transform();
}

void Lighthouse::onLateUpdate() {
    // A turning lamp is only seen: off every picture it waits and then turns by all it missed.
    double t = 0.0;
    if (!tr || !sight_.due(gameObject(), engine::Time::deltaTime(), t)) return;
    tr->rotate(engine::Vector3(0.0f, scenery::SightClock::turn(40.0f, t), 0.0f));
}
