#include "game/scenery/Lighthouse.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/SightOnly.h"

void Lighthouse::onAwake() {
    tr = &transform();
}

void Lighthouse::onLateUpdate() {
    if (scenery::nobodyWatches()) return; // a turning lamp is only seen
    if (tr) tr->rotate(engine::Vector3(0.0f, 40.0f * engine::Time::deltaTime(), 0.0f));
}
