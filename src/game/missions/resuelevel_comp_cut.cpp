/*
 * Switches on the closing aircraft and cut-scene when a collider tagged AutoflyingTrig enters;
 * other tags are only logged, and unset objects are skipped.
 */
#include "game/missions/resuelevel_comp_cut.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/state/SceneNames.h"

void resuelevel_comp_cut::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    engine::Log::debug(engine::Log::cat("col+", tag));
    if (tag != tags::AutoflyingTrig) return;
    if (levelclearplane) levelclearplane->setActive(true);
    if (levelendcutscene) levelendcutscene->setActive(true);
}
