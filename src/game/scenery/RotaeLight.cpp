#include "game/scenery/RotaeLight.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void RotaeLight::onUpdate() {
    const float dt = Time::deltaTime();
    if (NoUP)
        transform().rotate(Vector3(0.0f, 0.0f, 800.0f * dt));
    else
        transform().rotate(Vector3(0.0f, 30.0f * dt, 0.0f));
}
