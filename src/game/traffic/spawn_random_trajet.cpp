/*
 * Places test copies in the scene: Q with developer mode on launches one from the origin, and a
 * public number set to 1 places another without a key.
 */
#include "game/traffic/spawn_random_trajet.h"

#include "engine/input/Input.h"
#include "game/scenery/TranslateOverTime.h"
#include "game/state/DevMode.h"

using namespace engine;

void spawn_random_trajet::onUpdate() {
    if (DevMode::enabled && Input::getKeyDown(KeyCode::Q) && origin) {
        const Transform& o = origin->transform();
        if (GameObject* copy = placeCopy(template_, o.position(), o.rotation())) {
            if (auto* mover = copy->getComponent<TranslateOverTime>()) {
                // Three independent normal draws favour no direction; a near-zero vector cannot be
                // normalized, so forward replaces it.
                std::normal_distribution<float> n(0.0f, 1.0f);
                Vector3 d{n(rng_), n(rng_), n(rng_)};
                if (d.magnitude() < 1e-4f) d = Vector3::forward();
                mover->velocity = d.normalized() * moveSpeed;
            }
        }
    }
    if (randomizer == 1 && i <= 0) {
        placeCopy(A, {0.0f, 5.0f, 0.0f});
        randomizer = std::uniform_int_distribution<int>(1, 4)(rng_);
        // The redraw may give 1 again; this count stops a second copy.
        ++i;
    }
}
