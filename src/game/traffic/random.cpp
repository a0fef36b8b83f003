/*
 * Gathers the tagged spawn points once at start; a developer key then places two copies at points
 * drawn separately, so both can land on the same one. Only the last copy stays in `objActual`.
 */
#include "game/traffic/random.h"

#include "engine/input/Input.h"
#include "game/state/DevMode.h"
#include "game/state/SceneNames.h"

using namespace engine;

namespace traffic {

void random::onStart() {
    objSpawn.clear();
    for (GameObject* g : GameObject::findGameObjectsWithTag(tags::Respawn))
        objSpawn.emplace_back(g);
}

void random::onUpdate() {
    if (!DevMode::enabled || !Input::getKeyDown(KeyCode::I)) return;
    generateNewObj();
    generateNewObj();
}

void random::generateNewObj() {
    if (objSpawn.empty()) return;
    // Both bounds are inclusive, hence the minus one: four points give 0 to 3. An empty list would
    // give an invalid range.
    index = std::uniform_int_distribution<int>(0, static_cast<int>(objSpawn.size()) - 1)(rng_);
    createObj();
}

void random::createObj() {
    if (index < 0 || index >= static_cast<int>(objSpawn.size()) || !objSpawn[index]) return;
    const Transform& at = objSpawn[index]->transform();
    objActual = placeCopy(obj, at.position(), at.rotation());
}

} // namespace traffic
