#include "game/scenery/TranslateOverTime.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/SightOnly.h"

void TranslateOverTime::onStart() {
    onlySeen_ = !scenery::carriesColliders(gameObject());
}

void TranslateOverTime::onUpdate() {
    if (onlySeen_ && scenery::nobodyWatches()) return;
    transform().translate(velocity * engine::Time::deltaTime(), engine::Space::Self);
}
