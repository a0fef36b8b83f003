#include "game/traffic/DealDamageComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "game/state/SceneNames.h"

void DealDamageComponent::onDestroy() {
    // The class-wide handle must not outlive its object (a later scene would read freed memory).
    if (instance == this) instance = nullptr;
}

void DealDamageComponent::onCollisionEnter(const engine::Collision& c) {
    if (!c.gameObject || !c.gameObject->compareTag(tags::Player)) return;
    engine::Log::info("fggu");
    gameObject().setActive(false);
}
