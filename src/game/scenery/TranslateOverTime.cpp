#include "game/scenery/TranslateOverTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/AxisRotator.h"
#include "game/scenery/Circling.h"
#include "game/scenery/SightOnly.h"

void TranslateOverTime::onStart() {
    onlySeen_ = !scenery::carriesColliders(gameObject());
    turn_ = getComponent<AxisRotator>();
}

void TranslateOverTime::onUpdate() {
    const float dt = engine::Time::deltaTime();
    if (!onlySeen_) {
        transform().translate(velocity * dt, engine::Space::Self);
        return;
    }
    if (sight_.unwatched(dt)) return; // headless: nothing of it is ever seen
    if (turn_ && turn_->onlySeen() && turn_->isActiveAndEnabled()) {
        const engine::Vector3 rate = turn_->degreesPerSecond();
        if (scenery::Circling::closes(velocity, rate)) {
            // A flock flying its circle: seen while any of the circle is; the first of the two
            // to see it again flies both what they owe.
            double t = 0.0;
            if (!sight_.dueAround(gameObject(), scenery::Circling::centre(transform(), velocity, rate),
                                  scenery::Circling::radius(velocity, rate), dt, t))
                return;
            if (t > dt) {
                scenery::Circling::fly(transform(), velocity, rate, t - dt);
                turn_->sight().settle();
            }
            transform().translate(velocity * dt, engine::Space::Self);
            return;
        }
    }
    // A drift in a straight line (or steered other than round a circle) goes anywhere, so where
    // it would be cannot be told from where it stands: kept going wherever a window shows it.
    if (scenery::nobodyWatches()) return;
    transform().translate(velocity * dt, engine::Space::Self);
}
