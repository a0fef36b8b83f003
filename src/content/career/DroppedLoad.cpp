/*
 * Moves the load by its own small motion step: enabling it copies the aircraft's position and
 * speed, and each update then slows it, pulls it down and moves it until it meets the ground.
 */
#include "content/career/DroppedLoad.h"

#include "content/landscape/LandscapeInfo.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace content {

void DroppedLoad::onEnable() {
    engine::GameObject* plane = engine::GameObject::findWithTag("Player");
    // With no aircraft to fall from, updates do nothing until the load is enabled again.
    started_ = plane != nullptr;
    landed_ = false;
    if (!plane) return;
    transform().setPosition(plane->transform().position() - engine::Vector3{0, below, 0});
    auto* body = plane->getComponent<engine::Rigidbody>();
    velocity_ = body ? body->velocity() : engine::Vector3{};
}

void DroppedLoad::onUpdate() {
    if (!started_ || landed_) return;
    const float dt = engine::Time::deltaTime();
    // Air slows the load's run forward; gravity pulls it down.
    velocity_.x -= velocity_.x * 0.4f * dt;
    velocity_.z -= velocity_.z * 0.4f * dt;
    velocity_.y -= 9.81f * dt;
    engine::Vector3 p = transform().position() + velocity_ * dt;
    const LandscapeInfo* land = LandscapeInfo::current();
    // Without a landscape the ground lies far out of reach, so the load just keeps falling.
    const float ground = land ? land->layout().groundHeight(p.x, p.z) : -1e9f;
    if (p.y <= ground) {
        p.y = ground;
        landed_ = true;
    }
    transform().setPosition(p);
}

} // namespace content
