#include "engine/physics/internal/ClearanceCollision.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include <typeinfo>

#include "engine/physics/internal/ShapeClearance.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/physics/internal/SimConvert.h"

namespace engine {

namespace {

// Room for the rounding between the box measured here and the one the simulation measures in
// the mesh's frame (metres; the two differ by a few millionths of the coordinates).
constexpr float kRoom = 0.1f;

bool unturned(const btTransform& t) {
    const btMatrix3x3& m = t.getBasis();
    return m[0].x() == 1 && m[0].y() == 0 && m[0].z() == 0 && m[1].x() == 0 && m[1].y() == 1 &&
           m[1].z() == 0 && m[2].x() == 0 && m[2].y() == 0 && m[2].z() == 1;
}

class ClearanceAlgorithm : public btConvexConcaveCollisionAlgorithm {
  public:
    using btConvexConcaveCollisionAlgorithm::btConvexConcaveCollisionAlgorithm;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        const bool swapped = body0->getCollisionShape()->isConcave();
        const btCollisionObjectWrapper* convex = swapped ? body1 : body0;
        const btCollisionObjectWrapper* mesh = swapped ? body0 : body1;
        if (btPersistentManifold* m = untouched(convex, mesh, out)) {
            // All the simulation's own pass would leave behind: the result pointing at the
            // pair's (empty) contact list.
            out->setPersistentManifold(m);
            return;
        }
        if (const auto* clear =
                static_cast<const ShapeClearance*>(mesh->getCollisionShape()->getUserPointer()))
            clear->prepare();
        btConvexConcaveCollisionAlgorithm::processCollision(body0, body1, info, out);
    }

    // The pair's contact list when it holds no contact, else null.
    btPersistentManifold* emptyList() {
        static thread_local btManifoldArray lists;
        lists.resize(0);
        getAllContactManifolds(lists);
        return lists.size() == 1 && lists[0]->getNumContacts() == 0 ? lists[0] : nullptr;
    }

  private:
    // The pair's contact list when the pass can be left out, else null.
    btPersistentManifold* untouched(const btCollisionObjectWrapper* convex,
                                    const btCollisionObjectWrapper* mesh, const btManifoldResult* out) {
        const btCollisionShape* meshShape = mesh->getCollisionShape();
        const auto* clear = static_cast<const ShapeClearance*>(meshShape->getUserPointer());
        if (!clear || !meshShape->isConcave() || !convex->getCollisionShape()->isConvex()) return nullptr;
        const btTransform& at = mesh->getWorldTransform();
        if (!unturned(at)) return nullptr;
        btPersistentManifold* list = emptyList();
        if (!list) return nullptr;
        btVector3 lo, hi;
        convex->getCollisionShape()->getAabb(convex->getWorldTransform(), lo, hi);
        const btScalar extra = meshShape->getMargin() + out->m_closestPointDistanceThreshold + kRoom;
        const btVector3 grow(extra, extra, extra);
        lo = lo - at.getOrigin() - grow;
        hi = hi - at.getOrigin() + grow;
        return clear->clearOf(fromBt(lo), fromBt(hi)) ? list : nullptr;
    }
};
static_assert(sizeof(ClearanceAlgorithm) == sizeof(btConvexConcaveCollisionAlgorithm),
              "the dispatcher's pool holds blocks of the simulation's own size");

// A body of several parts against a mesh or height field. While every part already has its
// own pair (so none is made), stays well inside the mesh's bounds (so none is dropped), has an
// empty contact list and a clear box, the simulation's pass would only visit each part to
// leave it as it is: the whole pass is left out.
class CompoundClearanceAlgorithm : public btCompoundCollisionAlgorithm {
  public:
    using btCompoundCollisionAlgorithm::btCompoundCollisionAlgorithm;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* out) override {
        if (untouched(m_isSwapped ? body1 : body0, m_isSwapped ? body0 : body1, *out)) return;
        btCompoundCollisionAlgorithm::processCollision(body0, body1, info, out);
    }

  private:
    bool untouched(const btCollisionObjectWrapper* body, const btCollisionObjectWrapper* mesh,
                   const btManifoldResult& out) {
        if (out.m_closestPointDistanceThreshold != 0 || gCompoundChildShapePairCallback) return false;
        const auto* compound = static_cast<const btCompoundShape*>(body->getCollisionShape());
        const int parts = compound->getNumChildShapes();
        if (compound->getUpdateRevision() != m_compoundShapeRevision || parts == 0 ||
            m_childCollisionAlgorithms.size() != parts)
            return false;
        const btCollisionShape* meshShape = mesh->getCollisionShape();
        const auto* clear = static_cast<const ShapeClearance*>(meshShape->getUserPointer());
        if (!clear || !meshShape->isConcave()) return false;
        const btTransform& at = mesh->getWorldTransform();
        if (!unturned(at)) return false;
        btVector3 meshLo, meshHi;
        meshShape->getAabb(at, meshLo, meshHi);
        const btVector3 inside(kRoom, kRoom, kRoom);
        meshLo += inside;
        meshHi -= inside;
        const btScalar extra = meshShape->getMargin() + kRoom;
        const btVector3 grow(extra, extra, extra);
        const btTransform& pose = body->getWorldTransform();
        // The body's box holds every part's box taken at the same pose (each is the box of a
        // part of the body's local box, turned the same way), up to rounding far below the
        // room added here. Well inside and clear, it answers for every part at once.
        btVector3 allLo, allHi;
        compound->getAabb(pose, allLo, allHi);
        const btVector3 room(kRoom, kRoom, kRoom);
        allLo -= room;
        allHi += room;
        const bool allClear =
            allLo.x() > meshLo.x() && allLo.y() > meshLo.y() && allLo.z() > meshLo.z() &&
            allHi.x() < meshHi.x() && allHi.y() < meshHi.y() && allHi.z() < meshHi.z() &&
            clear->clearOf(fromBt(allLo - at.getOrigin() - grow), fromBt(allHi - at.getOrigin() + grow));
        for (int i = 0; i < parts; ++i) {
            // Only pairs made here (ClearanceCreate): the type's own record, by address.
            btCollisionAlgorithm* made = m_childCollisionAlgorithms[i];
            if (!made || &typeid(*made) != &typeid(ClearanceAlgorithm)) return false;
            auto* pair = static_cast<ClearanceAlgorithm*>(made);
            const btCollisionShape* part = compound->getChildShape(i);
            if (!part->isConvex() || !pair->emptyList()) return false;
            if (allClear) continue;
            btVector3 lo, hi;
            part->getAabb(pose * compound->getChildTransform(i), lo, hi);
            if (!(lo.x() > meshLo.x() && lo.y() > meshLo.y() && lo.z() > meshLo.z() && hi.x() < meshHi.x() &&
                  hi.y() < meshHi.y() && hi.z() < meshHi.z()))
                return false;
            if (!clear->clearOf(fromBt(lo - at.getOrigin() - grow), fromBt(hi - at.getOrigin() + grow)))
                return false;
        }
        return true;
    }
};
static_assert(sizeof(CompoundClearanceAlgorithm) == sizeof(btCompoundCollisionAlgorithm),
              "the dispatcher's pool holds blocks of the simulation's own size");

template <class Algorithm, bool Swapped> struct ClearanceCreate : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
        return new (mem) Algorithm(ci, body0, body1, Swapped);
    }
};

} // namespace

namespace {
// A hit lies on a triangle and on the ray: within both their bounds.
bool boxClearOf(const ShapeClearance& clear, const btTransform& at, const btVector3& lo,
                const btVector3& hi) {
    const btVector3 room(kRoom, kRoom, kRoom);
    return unturned(at) &&
           clear.clearOf(fromBt(lo - at.getOrigin() - room), fromBt(hi - at.getOrigin() + room));
}
} // namespace

bool rayMissesClearly(const btCollisionObject& object, const btVector3& from, const btVector3& to) {
    const auto* clear = static_cast<const ShapeClearance*>(object.getCollisionShape()->getUserPointer());
    if (!clear) return false;
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    if (boxClearOf(*clear, object.getWorldTransform(), lo, hi)) return true;
    clear->prepare();
    return false;
}

bool raysInBoxMissClearly(const btCollisionObject& object, const btVector3& lo, const btVector3& hi) {
    const auto* clear = static_cast<const ShapeClearance*>(object.getCollisionShape()->getUserPointer());
    return clear && boxClearOf(*clear, object.getWorldTransform(), lo, hi);
}

void useClearanceCollision(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config) {
    static ClearanceCreate<ClearanceAlgorithm, false> straight;
    static ClearanceCreate<ClearanceAlgorithm, true> swapped;
    static ClearanceCreate<CompoundClearanceAlgorithm, false> compoundStraight;
    static ClearanceCreate<CompoundClearanceAlgorithm, true> compoundSwapped;
    bool everyPair = true;
    for (int concave : {int(SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE), int(TERRAIN_SHAPE_PROXYTYPE)})
        for (int convex = 0; convex < CONCAVE_SHAPES_START_HERE; ++convex) {
            if (!btBroadphaseProxy::isConvex(convex)) continue;
            // Only where the simulation would use its own convex-against-mesh pass.
            if (dynamic_cast<btConvexConcaveCollisionAlgorithm::CreateFunc*>(
                    config.getCollisionAlgorithmCreateFunc(convex, concave)))
                dispatcher.registerCollisionCreateFunc(convex, concave, &straight);
            else
                everyPair = false;
            if (dynamic_cast<btConvexConcaveCollisionAlgorithm::SwappedCreateFunc*>(
                    config.getCollisionAlgorithmCreateFunc(concave, convex)))
                dispatcher.registerCollisionCreateFunc(concave, convex, &swapped);
            else
                everyPair = false;
        }
    for (int concave : {int(SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE), int(TERRAIN_SHAPE_PROXYTYPE)}) {
        if (dynamic_cast<btCompoundCollisionAlgorithm::CreateFunc*>(
                config.getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE, concave)))
            dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, concave, &compoundStraight);
        if (dynamic_cast<btCompoundCollisionAlgorithm::SwappedCreateFunc*>(
                config.getCollisionAlgorithmCreateFunc(concave, COMPOUND_SHAPE_PROXYTYPE)))
            dispatcher.registerCollisionCreateFunc(concave, COMPOUND_SHAPE_PROXYTYPE, &compoundSwapped);
    }
    // A mesh's tree may wait until it is needed only if every pair with a mesh comes here first.
    makeMeshTreesWhenTouched(everyPair);
}

} // namespace engine
