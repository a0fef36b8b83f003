#include "game/scenery/AxisRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/Circling.h"
#include "game/scenery/SightOnly.h"
#include "game/scenery/TranslateOverTime.h"

void AxisRotator::onStart() {
    onlySeen_ = !scenery::carriesColliders(gameObject());
    drift_ = getComponent<TranslateOverTime>();
}

void AxisRotator::onUpdate() {
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 rate = degreesPerSecond();
    if (!onlySeen_) {
        transform().rotate(rate * dt);
        return;
    }
    if (sight_.unwatched(dt)) return; // headless: nothing of it is ever seen
    const bool drifting = drift_ && drift_->onlySeen() && drift_->isActiveAndEnabled();
    if (drifting && scenery::Circling::closes(drift_->velocity, rate)) {
        // A flock flying its circle: seen while any of the circle is; the first of the two to
        // see it again flies both what they owe.
        double t = 0.0;
        if (!sight_.dueAround(gameObject(), scenery::Circling::centre(transform(), drift_->velocity, rate),
                              scenery::Circling::radius(drift_->velocity, rate), dt, t))
            return;
        if (t > dt) {
            scenery::Circling::fly(transform(), drift_->velocity, rate, t - dt);
            drift_->sight().settle();
        }
        transform().rotate(rate * dt);
        return;
    }
    engine::Vector3 axis;
    if (!drifting && (rate.x == 0.0f) + (rate.y == 0.0f) + (rate.z == 0.0f) == 2) {
        // A turn about one axis is the rate times the time, however it is cut up: off every
        // picture it waits and then turns by all it missed.
        double t = 0.0;
        if (!sight_.due(gameObject(), dt, t)) return;
        for (int i = 0; i < 3; ++i)
            axis[i] = rate[i] == 0.0f ? 0.0f : scenery::SightClock::turn(rate[i], t);
        transform().rotate(axis);
        return;
    }
    // Turns about several axes at once (each frame's turn then depends on how the frames fall)
    // or steering a drift that is no circle: kept going wherever a window shows the world.
    if (scenery::nobodyWatches()) return;
    transform().rotate(rate * dt);
}
