#include "game/scenery/TranslateOverTime.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TranslateOverTime::onUpdate() {
    transform().translate(velocity * engine::Time::deltaTime(), engine::Space::Self);
}
