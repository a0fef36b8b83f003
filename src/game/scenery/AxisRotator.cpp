#include "game/scenery/AxisRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AxisRotator::onUpdate() {
    transform().rotate(Axis * (engine::Time::deltaTime() * smooth));
}
