#include "game/scenery/RotaeLight1.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/SightOnly.h"

using namespace engine;

void RotaeLight1::onUpdate() {
    if (scenery::nobodyWatches()) return; // a turning lamp is only seen
    const float dt = Time::deltaTime();
    if (!NoUP) {
        transform().rotate(Vector3(0.0f, 30.0f * dt, 0.0f));
        return;
    }
    const Quaternion& q = transform().localRotation();
    transform().rotate(Vector3(q.x, 800.0f * dt, q.z));
}
