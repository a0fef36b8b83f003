/*
 * Keeps a collider and the physics world in step. Enabling adds it to the world; disabling, shape
 * changes and destruction are passed on only while proxy_ is set and a current world exists. The
 * setters compare before they report, so setting an equal value reaches no world.
 */
#include "engine/physics/Collider.h"

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
uint64_t nextColliderId() {
    static uint64_t next = 0;
    return ++next;
}

// Checks the ancestors as well, so that removeCollider learns when the collider goes because
// something above it is to be destroyed.
bool dying(const Component& c) {
    if (c.destroyRequested()) return true;
    for (const GameObject* g = &c.gameObject(); g; g = g->parent())
        if (g->destroyRequested()) return true;
    return false;
}
} // namespace

Collider::Collider() : id_(nextColliderId()) {}

Collider::~Collider() {
    if (proxy_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->forgetCollider(*this);
}

void Collider::onEnable() {
    PhysicsWorld::get().addCollider(*this);
}

void Collider::onDisable() {
    if (proxy_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->removeCollider(*this, dying(*this));
}

void Collider::onDestroy() {
    if (proxy_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->forgetCollider(*this);
}

void Collider::shapeChanged() {
    if (proxy_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->colliderChanged(*this);
}

void Collider::setIsTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    shapeChanged();
}

// Created on first use, so the result is not null and colliders do not start out sharing one.
const std::shared_ptr<PhysicsMaterial>& Collider::material() {
    if (!material_) material_ = std::make_shared<PhysicsMaterial>();
    return material_;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().getComponentInParent<Rigidbody>();
}

void Collider::setCenter(const Vector3& c) {
    if (c == center_) return;
    center_ = c;
    shapeChanged();
}

} // namespace engine
