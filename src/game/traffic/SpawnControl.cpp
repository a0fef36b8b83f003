/*
 * Keeps the copies in a list parallel to the templates, so one index means the same entry in both.
 * A slot without a location is set to null, which the clearing pass skips.
 */
#include "game/traffic/SpawnControl.h"

#include "engine/core/Log.h"

using namespace engine;

void SpawnControl::onStart() {
    templatestoclone.assign(templatestospawan.size(), nullptr);
    Spawn();
}

void SpawnControl::Spawn() {
    templatestoclone.resize(templatestospawan.size());
    for (size_t i = 0; i < templatestospawan.size(); ++i) {
        if (i >= spawnerLocations.size() || !spawnerLocations[i]) {
            Log::warning(Log::cat("SpawnControl: no location for template ", i, "; nothing placed there"));
            templatestoclone[i] = nullptr;
            continue;
        }
        templatestoclone[i] = placeCopy(templatestospawan[i], spawnerLocations[i]->transform().position());
    }
}

void SpawnControl::DestroyCloneObjects() {
    for (auto& c : templatestoclone)
        if (c) GameObject::destroy(c.get());
}

void SpawnControl::Respawn() {
    // Destroy first: `Spawn` overwrites the slots, and the old copies would stay in the scene with
    // no handle here.
    DestroyCloneObjects();
    Spawn();
}
