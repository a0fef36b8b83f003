// Which objects may touch, contact materials, contacts handed to the tracker, and ray casts.
#include "engine/physics/internal/PhysicsWorldImpl.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ClearanceCollision.h"
#include "engine/physics/internal/SimConvert.h"

namespace engine {

bool PhysicsWorld::Impl::shouldPair(const SimInfo& a, const SimInfo& b) const {
    if (!(collides[a.layer & 31] & (1u << (b.layer & 31)))) return false;
    if (a.body && a.body == b.body) return false;
    bool aTrigger = a.kind == SimInfo::Kind::Trigger, bTrigger = b.kind == SimInfo::Kind::Trigger;
    // Trigger events need a body on one side; a kinematic one counts.
    if (aTrigger || bTrigger) return a.body || b.body;
    bool aDynamic = a.kind == SimInfo::Kind::Body && !a.body->simKinematic;
    bool bDynamic = b.kind == SimInfo::Kind::Body && !b.body->simKinematic;
    return aDynamic || bDynamic;
}

Collider* PhysicsWorld::Impl::colliderAt(const SimInfo& info, int childIndex) const {
    if (info.kind != SimInfo::Kind::Body) return info.collider ? info.collider->collider : nullptr;
    const auto& children = info.body->children;
    if (children.empty()) return nullptr;
    size_t i = childIndex >= 0 && static_cast<size_t>(childIndex) < children.size()
                   ? static_cast<size_t>(childIndex)
                   : 0;
    return children[i]->collider;
}

void PhysicsWorld::Impl::applyMaterials() {
    static const PhysicsMaterial kDefault;
    int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const SimInfo* a = infoOf(m->getBody0());
        const SimInfo* b = infoOf(m->getBody1());
        if (!a || !b || a->kind == SimInfo::Kind::Trigger || b->kind == SimInfo::Kind::Trigger) continue;
        const btRigidBody* ra = btRigidBody::upcast(m->getBody0());
        const btRigidBody* rb = btRigidBody::upcast(m->getBody1());
        for (int j = 0; j < points; ++j) {
            btManifoldPoint& pt = m->getContactPoint(j);
            Collider* ca = colliderAt(*a, pt.m_index0);
            Collider* cb = colliderAt(*b, pt.m_index1);
            const PhysicsMaterial& ma = ca && ca->sharedMaterial() ? *ca->sharedMaterial() : kDefault;
            const PhysicsMaterial& mb = cb && cb->sharedMaterial() ? *cb->sharedMaterial() : kDefault;
            btVector3 va =
                ra ? ra->getVelocityInLocalPoint(pt.getPositionWorldOnA() - ra->getCenterOfMassPosition())
                   : btVector3(0, 0, 0);
            btVector3 vb =
                rb ? rb->getVelocityInLocalPoint(pt.getPositionWorldOnB() - rb->getCenterOfMassPosition())
                   : btVector3(0, 0, 0);
            btVector3 rel = va - vb;
            rel -= pt.m_normalWorldOnB * rel.dot(pt.m_normalWorldOnB);
            bool sliding = rel.length2() > kStaticSlip * kStaticSlip;
            pt.m_combinedFriction = sliding ? PhysicsMaterial::combine(ma.dynamicFriction, ma.frictionCombine,
                                                                       mb.dynamicFriction, mb.frictionCombine)
                                            : PhysicsMaterial::combine(ma.staticFriction, ma.frictionCombine,
                                                                       mb.staticFriction, mb.frictionCombine);
            pt.m_combinedRestitution =
                PhysicsMaterial::combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
        }
    }
}

void PhysicsWorld::Impl::gatherContacts() {
    tracker.beginGather();
    int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const SimInfo* a = infoOf(m->getBody0());
        const SimInfo* b = infoOf(m->getBody1());
        if (!a || !b) continue;
        bool trigger = a->kind == SimInfo::Kind::Trigger || b->kind == SimInfo::Kind::Trigger;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            float d = pt.getDistance();
            if (d > (trigger ? 0.0f : kContactOffset)) continue;
            Collider* ca = colliderAt(*a, pt.m_index0);
            Collider* cb = colliderAt(*b, pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            if (trigger)
                tracker.addOverlap(ca, cb);
            else
                tracker.addPoint(ca, cb, fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                                 fromBt(pt.m_normalWorldOnB), d);
        }
    }
    tracker.endGather();
}

namespace {
// Closest hit that passes the layer mask and the trigger rule, judged per collider (a body's
// compound holds colliders of several objects).
class RayFilter : public btCollisionWorld::RayResultCallback {
  public:
    RayFilter(const PhysicsWorld::Impl& w, int mask, bool triggers, const BodyProxy* exclude)
        : world_(w), mask_(static_cast<uint32_t>(mask)), triggers_(triggers), exclude_(exclude) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const SimInfo* info = infoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!info) return false;
        if (exclude_ && info->body == exclude_) return false;
        if (info->kind == SimInfo::Kind::Trigger && !triggers_) return false;
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const SimInfo* info = infoOf(r.m_collisionObject);
        int child = r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1
                        ? r.m_localShapeInfo->m_triangleIndex
                        : 0;
        Collider* c = info ? world_.colliderAt(*info, child) : nullptr;
        if (!c || !c->isActiveAndEnabled() || !(mask_ & (1u << (c->gameObject().layer() & 31))) ||
            (c->isTrigger() && !triggers_) || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        info_ = info;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    Collider* collider = nullptr;
    const SimInfo* info_ = nullptr;
    btVector3 normal{0, 1, 0};

  private:
    const PhysicsWorld::Impl& world_;
    uint32_t mask_;
    bool triggers_;
    const BodyProxy* exclude_;
};
} // namespace

PhysicsWorld::Impl::RayReach PhysicsWorld::Impl::rayReach() const {
    btVector3 lo, hi;
    broadphase->getBroadphaseAabb(lo, hi);
    return {fromBt((lo + hi) * 0.5f), fromBt(hi - lo).magnitude() * 0.5f};
}

bool PhysicsWorld::Impl::rayEnds(const Vector3& origin, const Vector3& direction, float maxDistance,
                                 Vector3& dir, float& length, const RayReach* known) const {
    float len2 = direction.sqrMagnitude();
    if (!(len2 > 0.0f) || !std::isfinite(len2) || !(maxDistance > 0.0f) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y) || !std::isfinite(origin.z))
        return false;
    dir = direction / std::sqrt(len2);
    // An endless ray ends just past the world's bounds, which keeps the hit distance precise.
    const RayReach world = known ? *known : rayReach();
    float reach = (origin - world.center).magnitude() + world.halfDiagonal + 1.0f;
    length = std::min(maxDistance, reach);
    return true;
}

void PhysicsWorld::Impl::broadphaseLeaves(const Vector3& lo, const Vector3& hi,
                                          std::vector<const btDbvtNode*>& out) const {
    out.clear();
    const btDbvtVolume box = btDbvtVolume::FromMM(bt(lo), bt(hi));
    std::vector<const btDbvtNode*>& stack = leafWalk;
    // Both trees, each depth first with the second child first: the broadphase's ray walk.
    for (const btDbvt& tree : broadphase->m_sets) {
        if (!tree.m_root) continue;
        stack.clear();
        stack.push_back(tree.m_root);
        while (!stack.empty()) {
            const btDbvtNode* n = stack.back();
            stack.pop_back();
            if (!Intersect(n->volume, box)) continue;
            if (n->isleaf()) {
                out.push_back(n);
            } else {
                stack.push_back(n->childs[0]);
                stack.push_back(n->childs[1]);
            }
        }
    }
}

PhysicsWorld::Impl::RayResult PhysicsWorld::Impl::castRay(const Vector3& origin, const Vector3& direction,
                                                          float maxDistance, int mask, bool triggers,
                                                          const BodyProxy* exclude,
                                                          const std::vector<const btDbvtNode*>* leaves,
                                                          const RayReach* reach) const {
    RayResult out;
    Vector3 dir;
    float length = 0.0f;
    if (!rayEnds(origin, direction, maxDistance, dir, length, reach)) return out;
    btVector3 from = bt(origin), to = bt(origin + dir * length);
    RayFilter cb(*this, mask, triggers, exclude);
    if (!leaves) {
        // The leaves the world's own ray walk would reach, in its order (see broadphaseLeaves).
        const Vector3 tip = origin + dir * length;
        const Vector3 margin{0.05f, 0.05f, 0.05f};
        broadphaseLeaves(Vector3::min(origin, tip) - margin, Vector3::max(origin, tip) + margin, castLeaves);
        leaves = &castLeaves;
    }
    // What the world's ray test does for each leaf its walk reaches: the same ray-box test
    // (reached exactly when the leaf's own box passes it: every box above holds it), then the
    // exact test against the object.
    btVector3 rayDir = to - from;
    rayDir.normalize();
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = rayDir[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / rayDir[i];
        signs[i] = inverse[i] < 0.0;
    }
    const btScalar lambdaMax = rayDir.dot(to - from);
    // A collider on no body lies wholly inside its box in the broadphase (the box is made from
    // its pose whenever that changes). When the ray enters that box only past the nearest hit
    // found so far, nothing in it can be nearer (a hit as far is not taken either): its exact
    // test is left out. The allowance covers rounding in both tests many times over. Boxes of
    // bodies are left alone: a body moves after its box was taken.
    const btScalar slack = btScalar(0.05) + btScalar(1e-5) * lambdaMax;
    btTransform fromPose, toPose;
    fromPose.setIdentity();
    fromPose.setOrigin(from);
    toPose.setIdentity();
    toPose.setOrigin(to);
    const btVector3 zero(0, 0, 0);
    for (const btDbvtNode* leaf : *leaves) {
        btVector3 bounds[2] = {leaf->volume.Mins() - zero, leaf->volume.Maxs() - zero};
        btScalar tmin = 1.0f;
        if (!btRayAabb2(from, inverse, signs, bounds, tmin, 0.0f, lambdaMax)) continue;
        if (cb.m_closestHitFraction == btScalar(0.0)) continue;
        auto* object =
            static_cast<btCollisionObject*>(static_cast<btBroadphaseProxy*>(leaf->data)->m_clientObject);
        if (cb.collider && tmin > cb.m_closestHitFraction * lambdaMax + slack) {
            const SimInfo* info = infoOf(object);
            if (info && info->kind != SimInfo::Kind::Body && !info->body) continue;
        }
        // A ray through the empty middle of a mesh, or over a height field, meets none of it.
        if (cb.needsCollision(object->getBroadphaseHandle()) && !rayMissesClearly(*object, from, to))
            btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                            object->getWorldTransform(), cb);
    }
    if (!cb.collider) return out;
    out.hit = true;
    out.distance = cb.m_closestHitFraction * length;
    out.point = origin + dir * out.distance;
    out.normal = fromBt(cb.normal).normalized();
    out.collider = cb.collider;
    out.info = cb.info_;
    return out;
}

} // namespace engine
