/*
 * On a key press, places a template copy and schedules its removal.
 */
#include "game/scenery/Test.h"

#include "engine/input/Input.h"
#include "game/state/DevMode.h"

using namespace engine;

void Test::onUpdate() {
    if (!DevMode::enabled || !Input::getKeyDown(KeyCode::Space)) return;
    auto pick = [this](int lo, int hi) {
        return static_cast<float>(std::uniform_int_distribution<int>(lo, hi)(rng_));
    };
    // Both bounds are included, so x is a whole number from -20 to 19.
    const float x = pick(-20, 19), y = pick(-15, 14), z = pick(0, 29);
    if (GameObject* g = placeCopy(testObject, {x, y, z})) GameObject::destroy(g, 5.0f);
}
