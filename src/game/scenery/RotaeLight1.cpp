#include "game/scenery/RotaeLight1.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/SightOnly.h"

using namespace engine;

void RotaeLight1::onUpdate() {
    const float dt = Time::deltaTime();
    if (!NoUP) {
        // The plain spin is only seen: off every picture it waits and then turns by all it missed.
        double t = 0.0;
        if (sight_.due(gameObject(), dt, t))
            transform().rotate(Vector3(0.0f, scenery::SightClock::turn(30.0f, t), 0.0f));
        return;
    }
    // The wobbling spin feeds on its own pose frame by frame (no sum of time gives it), so it
    // keeps turning wherever a window shows the world.
    if (scenery::nobodyWatches()) return;
    const Quaternion& q = transform().localRotation();
    transform().rotate(Vector3(q.x, 800.0f * dt, q.z));
}
