#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/ClearanceCollision.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/SimConvert.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

PhysicsWorld* g_world = nullptr;

// A box sliding along a runway would trip over the edges between its triangles; the mesh's
// inner-edge data turns those contact normals back to the face's.
bool smoothInnerEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int partA, int indexA,
                      const btCollisionObjectWrapper* b, int partB, int indexB) {
    btAdjustInternalEdgeContacts(cp, b, a, partB, indexB);
    btAdjustInternalEdgeContacts(cp, a, b, partA, indexA);
    return true;
}

} // namespace

ColliderProxy::ColliderProxy() = default;
ColliderProxy::~ColliderProxy() = default;
BodyProxy::BodyProxy() = default;
BodyProxy::~BodyProxy() = default;

namespace {

// The stock world with two hooks: contact materials are set just before the solver runs, and
// spin is capped before positions are integrated.
class SimWorld : public btDiscreteDynamicsWorld {
  public:
    SimWorld(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c,
             PhysicsWorld::Impl& owner)
        : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}

  protected:
    void solveConstraints(btContactSolverInfo& info) override {
        owner_.applyMaterials();
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
    void integrateTransforms(btScalar dt) override {
        owner_.capSpin();
        btDiscreteDynamicsWorld::integrateTransforms(dt);
    }

  private:
    PhysicsWorld::Impl& owner_;
};

// Which objects may touch at all: decided when the broadphase first sees two objects overlap.
class PairFilter : public btOverlapFilterCallback {
  public:
    explicit PairFilter(const PhysicsWorld::Impl& owner) : owner_(owner) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const SimInfo* a = infoOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const SimInfo* b = infoOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a && b && owner_.shouldPair(*a, *b);
    }

  private:
    const PhysicsWorld::Impl& owner_;
};
} // namespace

PhysicsWorld::Impl::Impl() {
    for (uint32_t& row : collides)
        row = ~0u;
    // Bullet's pools for contact manifolds and collision algorithms hold 4096 of each by default,
    // a few MB touched page by page when a world is made (about 2 ms of every level load). A
    // level has a few dozen touching pairs at once; any beyond the pools come from the heap.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    config = std::make_unique<btDefaultCollisionConfiguration>(pools);
    // A box lying on a mesh gets several contact points from its first step, so it rests on its
    // face instead of rocking on one point.
    config->setConvexConvexMultipointIterations();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    // An aircraft high over the ground or inside the skirt's ring has nothing to touch there.
    useClearanceCollision(*dispatcher, *config);
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<SimWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get(), *this);
    filter = std::make_unique<PairFilter>(*this);
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    // Static objects sleep and are never re-bounded unless code moves them.
    world->setForceUpdateAllAabbs(false);
    world->setGravity(bt(gravity));
    gContactAddedCallback = smoothInnerEdges;
}

PhysicsWorld::Impl::~Impl() {
    for (auto& p : colliders)
        removeObject(*p);
    for (auto& bp : bodies)
        if (bp->inWorld) world->removeRigidBody(bp->body.get());
    for (auto& p : colliders)
        if (p->collider) p->collider->proxy_ = nullptr;
    for (auto& bp : bodies)
        if (bp->rb) bp->rb->proxy_ = nullptr;
    // Compounds refer to the colliders' shapes: let go of them first.
    for (auto& bp : bodies)
        bp->body.reset();
    for (auto& bp : bodies)
        bp->compound.reset();
    bodies.clear();
    colliders.clear();
    world.reset();
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Impl::step(float dt) {
    if (!(dt > 0.0f)) return;
    for (size_t i = 0; i < bodies.size(); ++i)
        syncBody(*bodies[i], dt);
    syncColliders();
    stepWheels(dt);
    world->stepSimulation(dt, 0, dt);
    readBack();
    gatherContacts();
    tracker.dispatch();
}

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    g_world = this;
}

PhysicsWorld::~PhysicsWorld() {
    impl_.reset();
    if (g_world == this) g_world = nullptr;
}

PhysicsWorld& PhysicsWorld::get() {
    // Every ray cast asks: the world of the one runtime is known without the service lookup.
    if (g_world) return *g_world;
    return Runtime::current().subsystem<PhysicsWorld>();
}
PhysicsWorld* PhysicsWorld::current() {
    return g_world;
}

void PhysicsWorld::onPhysicsStep(float dt) {
    impl_->step(dt);
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::setGravity(const Vector3& g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
        Log::error("gravity is not finite; kept");
        return;
    }
    impl_->gravity = g;
    impl_->world->setGravity(bt(g));
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::error(Log::cat("ignoreLayerCollision: layers ", a, " and ", b, " must be 0..31"));
        return;
    }
    uint32_t* rows = impl_->collides;
    bool now = (rows[a] >> b) & 1u;
    if (now == !ignore) return;
    if (ignore) {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    } else {
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    }
    // Pairs are filtered when they form: form them all afresh.
    for (auto& bp : impl_->bodies)
        if (bp->inWorld) {
            impl_->removeFromWorld(*bp);
            impl_->addToWorld(*bp);
        }
    for (auto& p : impl_->colliders)
        if (p->object) {
            impl_->removeObject(*p);
            impl_->addObject(*p);
        }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (impl_->collides[a] >> b) & 1u;
}

namespace {
void fillHit(const PhysicsWorld::Impl::RayResult& r, RaycastHit* hit) {
    if (!hit) return;
    hit->point = r.point;
    hit->normal = r.normal;
    hit->distance = r.distance;
    hit->collider = r.collider;
    hit->rigidbody = r.collider->attachedRigidbody();
    hit->gameObject = &r.collider->gameObject();
    hit->transform = hit->rigidbody ? &hit->rigidbody->transform() : &r.collider->transform();
}
} // namespace

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    Impl::RayResult r = impl_->castRay(origin, direction, maxDistance, layerMask,
                                       triggers == QueryTriggerInteraction::Collide, nullptr);
    if (!r.hit) return false;
    fillHit(r, hit);
    return true;
}

int PhysicsWorld::raycastFirst(const PhysicsRay* rays, int count, RaycastHit* hit, int layerMask,
                               QueryTriggerInteraction triggers, const Rigidbody* ignore) {
    if (!rays || count <= 0) return -1;
    // The box holding every ray, looked into once; each ray then meets the leaves its own walk
    // of the broadphase would (see castRay).
    const Impl::RayReach reach = impl_->rayReach();
    Vector3 lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
    for (int i = 0; i < count; ++i) {
        Vector3 dir;
        float length = 0.0f;
        if (!impl_->rayEnds(rays[i].origin, rays[i].direction, rays[i].maxDistance, dir, length, &reach))
            continue;
        Vector3 tip = rays[i].origin + dir * length;
        lo = Vector3::min(lo, Vector3::min(rays[i].origin, tip));
        hi = Vector3::max(hi, Vector3::max(rays[i].origin, tip));
    }
    std::vector<const btDbvtNode*>& leaves = impl_->rayLeaves;
    const Vector3 margin{0.05f, 0.05f, 0.05f};
    if (lo.x <= hi.x)
        impl_->broadphaseLeaves(lo - margin, hi + margin, leaves);
    else
        leaves.clear();
    for (int i = 0; i < count; ++i) {
        Impl::RayResult r = impl_->castRay(rays[i].origin, rays[i].direction, rays[i].maxDistance, layerMask,
                                           triggers == QueryTriggerInteraction::Collide,
                                           ignore ? ignore->proxy_ : nullptr, &leaves, &reach);
        if (!r.hit) continue;
        fillHit(r, hit);
        return i;
    }
    return -1;
}

int PhysicsWorld::simulatedObjectCount() const {
    return impl_->world->getNumCollisionObjects() + impl_->broadphaseOnlyObjects;
}

void PhysicsWorld::addBody(Rigidbody& rb) {
    if (rb.proxy_) return;
    auto bp = std::make_unique<BodyProxy>();
    bp->rb = &rb;
    bp->order = ++impl_->bodyOrder;
    bp->compound = std::make_unique<btCompoundShape>(true, 0);
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, bp->compound.get(),
                                                  bt(bp->unitInertia * rb.mass()));
    info.m_linearDamping = info.m_angularDamping = 0.0f;
    bp->body = std::make_unique<btRigidBody>(info);
    bp->body->setFlags(bp->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bp->info.kind = SimInfo::Kind::Body;
    bp->info.body = bp.get();
    bp->body->setUserPointer(&bp->info);
    rb.proxy_ = bp.get();
    impl_->bodies.push_back(std::move(bp));
    // Colliders under the new body join it.
    impl_->rehomeColliders();
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
    BodyProxy* bp = rb.proxy_;
    if (!bp) return;
    impl_->removeFromWorld(*bp);
    rb.proxy_ = nullptr;
    // Its colliders become static (or join a body further up).
    for (auto& p : impl_->colliders)
        if (p->body == bp) {
            impl_->detach(*p);
            if (p->active) impl_->attach(*p, true);
        }
    auto& list = impl_->bodies;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == bp) {
            list.erase(it);
            break;
        }
}

void PhysicsWorld::bodyChanged(Rigidbody& rb) {
    if (rb.proxy_) rb.proxy_->propsDirty = true;
}

void PhysicsWorld::addCollider(Collider& c) {
    if (!c.proxy_) {
        auto p = std::make_unique<ColliderProxy>();
        p->collider = &c;
        c.proxy_ = p.get();
        impl_->colliders.push_back(std::move(p));
    }
    ColliderProxy& p = *c.proxy_;
    if (p.active) return;
    p.active = true;
    impl_->attach(p, true);
}

void PhysicsWorld::removeCollider(Collider& c, bool dying) {
    ColliderProxy* p = c.proxy_;
    if (!p || !p->active) return;
    impl_->detach(*p);
    p->active = false;
    impl_->tracker.colliderRemoved(c, dying);
}

void PhysicsWorld::forgetCollider(Collider& c) {
    ColliderProxy* p = c.proxy_;
    if (!p) return;
    if (p->active) {
        impl_->detach(*p);
        p->active = false;
    }
    impl_->tracker.colliderRemoved(c, true);
    c.proxy_ = nullptr;
    auto& list = impl_->colliders;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == p) {
            list.erase(it);
            break;
        }
}

void PhysicsWorld::colliderChanged(Collider& c) {
    ColliderProxy* p = c.proxy_;
    if (!p) return;
    p->shapeDirty = true;
    if (!p->active) return;
    if (p->mode == ColliderProxy::Mode::Child && !c.isTrigger())
        p->body->structureDirty = true;
    else
        impl_->attach(*p, true);
}

void PhysicsWorld::addWheel(WheelCollider& w) {
    if (w.registered_) return;
    w.registered_ = true;
    impl_->wheels.push_back(&w);
}

void PhysicsWorld::removeWheel(WheelCollider& w) {
    if (!w.registered_) return;
    w.registered_ = false;
    auto& list = impl_->wheels;
    list.erase(std::remove(list.begin(), list.end(), &w), list.end());
}

} // namespace engine
