/*
 * Reports an engine problem to the running manager the first time the player's aircraft enters;
 * fired_ keeps later entries from repeating it.
 */
#include "game/missions/EngineFailureTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/manager.h"
#include "game/state/SceneNames.h"

void EngineFailureTrigger::onTriggerEnter(engine::Collider& other) {
    if (fired_) return;
    // The collider hit may sit on a child object without the tag, so the tag is read from the
    // rigidbody's object when there is one.
    engine::GameObject* body =
        other.attachedRigidbody() ? &other.attachedRigidbody()->gameObject() : &other.gameObject();
    if (!body->compareTag(tags::Player)) return;
    fired_ = true;
    if (manager::instance) manager::instance->EngineProblem();
}
