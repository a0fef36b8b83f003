// Where each collider lives in the simulation: static, trigger, or part of a body.
#include "engine/physics/internal/PhysicsWorldImpl.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/SimConvert.h"

namespace engine {

Rigidbody* PhysicsWorld::Impl::registeredBodyOn(const GameObject& g) const {
    // Asked for every ancestor of every wheel and body member each step: the few bodies say
    // at once whether this object carries one (a registered body is always in the list).
    Rigidbody* only = nullptr;
    int carried = 0;
    for (const auto& bp : bodies)
        if (bp->rb && &bp->rb->gameObject() == &g) {
            only = bp->rb;
            ++carried;
        }
    if (carried == 0) return nullptr;
    if (carried == 1) return only->proxy_ ? only : nullptr;
    for (const auto& c : g.components())
        if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->proxy_) return rb;
    return nullptr;
}

Rigidbody* PhysicsWorld::Impl::findBody(const GameObject& g) const {
    for (const GameObject* o = &g; o; o = o->parent())
        if (Rigidbody* rb = registeredBodyOn(*o)) return rb;
    return nullptr;
}

void PhysicsWorld::Impl::ensureShape(ColliderProxy& p, const Vector3& scale) {
    if (!p.shapeDirty && p.builtScale == scale) return;
    p.built = buildShape(p.collider->describeShape(), scale);
    p.builtScale = scale;
    p.shapeDirty = false;
}

btTransform PhysicsWorld::Impl::colliderPose(const ColliderProxy& p) const {
    const Transform& t = p.collider->transform();
    Vector3 pos = t.position();
    if (p.built.worldAligned) return pose(pos + p.built.offset, Quaternion::identity());
    Quaternion rot = t.rotation();
    return pose(pos + rot * p.built.offset, rot);
}

void PhysicsWorld::Impl::addObject(ColliderProxy& p) {
    if (p.built.empty()) return; // an empty mesh: nothing to touch
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(p.built.shape());
    obj->setUserPointer(&p.info);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (p.mode == ColliderProxy::Mode::Trigger) {
        flags = btCollisionObject::CF_NO_CONTACT_RESPONSE |
                (p.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
    }
    if (p.built.smoothEdges) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    obj->setCollisionFlags(flags);
    obj->setWorldTransform(colliderPose(p));
    obj->setInterpolationWorldTransform(obj->getWorldTransform());
    // Objects riding on a body move every step; the rest sleep until code moves them.
    obj->forceActivationState(p.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    p.info.layer = p.collider->gameObject().layer();
    if (p.body) {
        world->addCollisionObject(obj.get(), 1, -1);
    } else {
        // A collider on no body never moves by itself: it needs the broadphase (pairs, rays)
        // but not the world's object list, which the step walks several times (bounds of
        // moving objects, islands, kinematic state). With a landscape's hundreds of static
        // colliders those walks were a good part of each step. Same proxy as the world makes.
        btVector3 lo, hi;
        obj->getCollisionShape()->getAabb(obj->getWorldTransform(), lo, hi);
        obj->setBroadphaseHandle(broadphase->createProxy(lo, hi, obj->getCollisionShape()->getShapeType(),
                                                         obj.get(), 1, -1, dispatcher.get()));
        p.broadphaseOnly = true;
        ++broadphaseOnlyObjects;
    }
    p.object = std::move(obj);
    p.version = p.collider->transform().watchedVersion();
}

void PhysicsWorld::Impl::removeObject(ColliderProxy& p) {
    if (!p.object) return;
    if (p.broadphaseOnly) {
        if (btBroadphaseProxy* handle = p.object->getBroadphaseHandle()) {
            broadphase->getOverlappingPairCache()->cleanProxyFromPairs(handle, dispatcher.get());
            broadphase->destroyProxy(handle, dispatcher.get());
            p.object->setBroadphaseHandle(nullptr);
        }
        p.broadphaseOnly = false;
        --broadphaseOnlyObjects;
    } else {
        world->removeCollisionObject(p.object.get());
    }
    p.object.reset();
}

void PhysicsWorld::Impl::detach(ColliderProxy& p) {
    switch (p.mode) {
    case ColliderProxy::Mode::Static:
    case ColliderProxy::Mode::Trigger:
        removeObject(p);
        break;
    case ColliderProxy::Mode::Child: {
        BodyProxy& bp = *p.body;
        bp.members.erase(std::remove(bp.members.begin(), bp.members.end(), &p), bp.members.end());
        // Out of the compound at once: the shape may be about to go.
        for (size_t i = 0; i < bp.children.size(); ++i)
            if (bp.children[i] == &p) {
                bp.compound->removeChildShapeByIndex(static_cast<int>(i));
                bp.children[i] = bp.children.back();
                bp.children.pop_back();
                bp.compound->recalculateLocalAabb();
                break;
            }
        bp.structureDirty = true;
        break;
    }
    case ColliderProxy::Mode::Off:
        break;
    }
    p.mode = ColliderProxy::Mode::Off;
    p.body = nullptr;
    p.info.body = nullptr;
}

void PhysicsWorld::Impl::attach(ColliderProxy& p, bool force) {
    Rigidbody* rb = findBody(p.collider->gameObject());
    BodyProxy* bp = rb ? rb->proxy_ : nullptr;
    ColliderProxy::Mode mode = p.collider->isTrigger()
                                   ? ColliderProxy::Mode::Trigger
                                   : (bp ? ColliderProxy::Mode::Child : ColliderProxy::Mode::Static);
    if (!force && mode == p.mode && bp == p.body) return;
    detach(p);
    p.chainVersion = ~0ull; // a pose relative to a body is worked out afresh
    p.mode = mode;
    p.body = bp;
    p.info.collider = &p;
    p.info.body = bp;
    p.info.kind = mode == ColliderProxy::Mode::Trigger ? SimInfo::Kind::Trigger : SimInfo::Kind::Static;
    if (mode == ColliderProxy::Mode::Child) {
        auto at = std::lower_bound(bp->members.begin(), bp->members.end(), &p,
                                   [](ColliderProxy* a, ColliderProxy* b) {
                                       return a->collider->physicsId() < b->collider->physicsId();
                                   });
        bp->members.insert(at, &p);
        bp->structureDirty = true;
        return;
    }
    ensureShape(p, p.collider->transform().lossyScale());
    // From here on the transform says when it moves (or its object changes layer).
    p.collider->gameObject().transform().watch();
    addObject(p);
}

void PhysicsWorld::Impl::rehomeColliders() {
    for (auto& p : colliders)
        if (p->active) attach(*p, false);
}

// Only the colliders whose transforms told us they changed: a landscape's hundreds of static
// colliders cost nothing while they stay where they are.
void PhysicsWorld::Impl::syncColliders() {
    Transform::takeQueued(movedTransforms);
    for (Transform* t : movedTransforms)
        for (const auto& c : t->gameObject().components())
            if (auto* collider = componentCast<Collider>(c.get()); collider && collider->proxy_)
                syncCollider(*collider->proxy_);
}

void PhysicsWorld::Impl::syncCollider(ColliderProxy& p) {
    if (!p.active || (p.mode != ColliderProxy::Mode::Static && p.mode != ColliderProxy::Mode::Trigger))
        return;
    const Transform& t = p.collider->transform();
    uint64_t v = t.watchedVersion();
    int layer = p.collider->gameObject().layer();
    if (v != p.version) {
        // Moved or re-parented: it may belong to another body now.
        Rigidbody* rb = findBody(p.collider->gameObject());
        BodyProxy* bp = rb ? rb->proxy_ : nullptr;
        Vector3 scale = t.lossyScale();
        if (bp != p.body || scale != p.builtScale) {
            attach(p, true);
            return;
        }
        if (p.object) {
            p.object->setWorldTransform(colliderPose(p));
            p.object->setInterpolationWorldTransform(p.object->getWorldTransform());
            world->updateSingleAabb(p.object.get());
        }
        p.version = v;
    }
    if (p.object && layer != p.info.layer) {
        // Pairs are filtered when they form: a new layer needs fresh pairs.
        removeObject(p);
        addObject(p);
    }
}

} // namespace engine
