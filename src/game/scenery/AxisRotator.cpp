#include "game/scenery/AxisRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/SightOnly.h"

void AxisRotator::onStart() {
    onlySeen_ = !scenery::carriesColliders(gameObject());
}

void AxisRotator::onUpdate() {
    if (onlySeen_ && scenery::nobodyWatches()) return;
    transform().rotate(Axis * (engine::Time::deltaTime() * smooth));
}
