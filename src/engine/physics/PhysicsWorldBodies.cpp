// Bodies: their shape and mass from their colliders, and moving state in and out of the step.
#include "engine/physics/internal/PhysicsWorldImpl.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/SimConvert.h"

namespace engine {

// Carries bodies between the engine's objects and Bullet. Before a step, syncBody refreshes where
// member colliders sit, rebuilds or moves the compound's children, applies mass and constraints,
// puts the body in the world, then hands over pose, velocities and forces. After it, readBack
// writes poses and velocities back. Bullet places a body by its centre of mass with a diagonal
// inertia, so comFrame stands between object pose and body pose in both directions. The dirty
// flags pick the cheapest sufficient update, and the stored transform version tells the
// simulation's own moves from those made by other code.
void PhysicsWorld::Impl::addToWorld(BodyProxy& bp) {
    if (bp.inWorld) return;
    bp.info.layer = bp.rb->gameObject().layer();
    bp.body->forceActivationState(DISABLE_DEACTIVATION);
    world->addRigidBody(bp.body.get(), 1, -1);
    bp.inWorld = true;
}

void PhysicsWorld::Impl::removeFromWorld(BodyProxy& bp) {
    if (!bp.inWorld) return;
    world->removeRigidBody(bp.body.get());
    bp.inWorld = false;
}

// Pose of a member collider's object relative to the body's object, walking the local
// transforms so that an unchanged hierarchy gives bit-identical numbers every step.
bool PhysicsWorld::Impl::refreshMemberPose(BodyProxy& bp, ColliderProxy& p, const Vector3& bodyScale) {
    const GameObject& bodyObject = bp.rb->gameObject();
    // Nothing on the way up changed since the last step (a move, a turn, a new parent all give
    // a newer local version), nor the body's scale: the same numbers would come out again.
    uint64_t chain = 0;
    // The newest local version between collider and body stands for the whole chain. A dirty shape
    // must still get past the shortcut below, because structureDirty is raised further down.
    for (const GameObject* o = &p.collider->gameObject(); o && o != &bodyObject; o = o->parent())
        chain = std::max(chain, o->transform().localVersion());
    if (chain == p.chainVersion && bodyScale == p.chainBodyScale && !p.shapeDirty) return true;
    Vector3 pos;
    Quaternion rot;
    Vector3 scale{1, 1, 1};
    const GameObject* o = &p.collider->gameObject();
    for (; o && o != &bodyObject; o = o->parent()) {
        if (registeredBodyOn(*o)) return false; // a nearer body took it
        const Transform& t = o->transform();
        // Each parent scales, turns, then shifts what was gathered so far. A child at (1,0,0)
        // under an unturned parent at (0,3,0) with scale 2 comes out at (2,3,0).
        pos = t.localPosition() + t.localRotation() * Vector3::scale(t.localScale(), pos);
        rot = t.localRotation() * rot;
        scale = Vector3::scale(t.localScale(), scale);
    }
    if (!o) return false; // no longer under the body
    // The body's scale is baked in, but not its position or rotation: the result stays in the
    // body's own axes.
    pos = Vector3::scale(bodyScale, pos);
    scale = Vector3::scale(bodyScale, scale);
    // Scale is built into the shape itself, so a new one needs a full rebuild; a new position or
    // rotation only needs the child moved.
    if (scale != p.relScale || p.shapeDirty) bp.structureDirty = true;
    if (pos != p.relPosition || !(rot.x == p.relRotation.x && rot.y == p.relRotation.y &&
                                  rot.z == p.relRotation.z && rot.w == p.relRotation.w))
        bp.posesDirty = true;
    p.relPosition = pos;
    p.relRotation = rot;
    p.relScale = scale;
    p.chainVersion = chain;
    p.chainBodyScale = bodyScale;
    return true;
}

void PhysicsWorld::Impl::rebuildBody(BodyProxy& bp) {
    // Taking the last child each time leaves the remaining indices alone.
    while (bp.compound->getNumChildShapes() > 0)
        bp.compound->removeChildShapeByIndex(bp.compound->getNumChildShapes() - 1);
    bp.children.clear();
    for (ColliderProxy* p : bp.members) {
        // Uses the scale stored by refreshMemberPose, which must have run for each member first.
        ensureShape(*p, p->relScale);
        p->built.makeReady(); // a body's part is tested inside its compound, past the shortcuts
    }

    // Mass spread over the solid volume; the frame sits at the centre of mass, on the principal axes.
    struct Part {
        ColliderProxy* p;
        btTransform local;
        float volume;
    };
    std::vector<Part> parts;
    float totalVolume = 0;
    for (ColliderProxy* p : bp.members) {
        // Empty shapes enter neither the compound nor the children list, so the indices of the two
        // keep matching.
        if (p->built.empty()) continue;
        Vector3 c = p->relPosition + p->relRotation * p->built.offset;
        // A shape that isn't convex counts as no volume: it still collides but adds no mass as
        // long as some other part has volume.
        float vol = p->built.convex ? p->built.volume : 0.0f;
        parts.push_back({p, pose(c, p->relRotation), vol});
        totalVolume += vol;
    }
    btVector3 com(0, 0, 0);
    btMatrix3x3 principal = btMatrix3x3::getIdentity();
    // Inertia of a unit cube of mass 1, (1 + 1) / 12 = 1/6 per axis, kept when the body has no
    // parts at all.
    btVector3 unitInertia(1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f);
    if (totalVolume > 0.0f) {
        // Average of the part centres weighted by volume: volumes 1 and 3 at x = 0 and x = 4 give
        // 0.25 * 0 + 0.75 * 4 = 3.
        for (const Part& part : parts)
            com += part.local.getOrigin() * (part.volume / totalVolume);
        btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
        for (const Part& part : parts) {
            if (part.volume <= 0.0f) continue;
            float m = part.volume / totalVolume;
            btVector3 own;
            part.p->built.shape()->calculateLocalInertia(m, own);
            const btMatrix3x3& r = part.local.getBasis();
            // R diag(I) R^T turns the part's inertia from its own axes into the body's, so that
            // parts turned differently can be summed.
            btMatrix3x3 i = r.scaled(own) * r.transpose();
            btVector3 d = part.local.getOrigin() - com;
            // Parallel axes: m * (|d|^2 E - d d^T).
            btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(),
                              d.dot(d) - d.y() * d.y(), -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(),
                              d.dot(d) - d.z() * d.z());
            // The shift accounts for the part's distance from the common centre. For d = (3,0,0)
            // it is diag(0, 9, 9): an offset along x adds nothing to spin about x.
            for (int row = 0; row < 3; ++row)
                tensor[row] += i[row] + shift[row] * m;
        }
        btMatrix3x3 rot = btMatrix3x3::getIdentity();
        // Leaves the principal moments on the tensor's diagonal and puts the rotation from
        // principal axes to body axes in rot.
        tensor.diagonalize(rot, 1e-5f, 20);
        unitInertia.setValue(tensor[0][0], tensor[1][1], tensor[2][2]);
        principal = rot;
    } else if (!parts.empty()) {
        // Only meshes: a box around them stands in.
        btCompoundShape box(false, static_cast<int>(parts.size()));
        for (const Part& part : parts)
            box.addChildShape(part.local, part.p->built.shape());
        box.calculateLocalInertia(1.0f, unitInertia);
    }
    Vector3 autoCom = fromBt(com);
    btQuaternion q;
    principal.getRotation(q);
    bp.comRotation = fromBt(q).normalized();
    // A custom centre replaces only the position. The automatic one is still stored on the
    // Rigidbody, so applyBodyProps can go back to it without working it out again.
    bp.comPosition = bp.rb->customCenterOfMass_ ? bp.rb->centerOfMass_ : autoCom;
    // Kept for a mass of 1, so a new mass needs only a multiplication: 1/6 at mass 12 gives 2.
    bp.unitInertia = fromBt(unitInertia);
    bp.rb->autoCenterOfMass_ = autoCom;

    // Children are stored relative to the mass frame: with unturned axes and the centre at x = 3,
    // a part at x = 4 sits at x = 1.
    btTransform toBody = comFrame(bp).inverse();
    for (const Part& part : parts) {
        bp.compound->addChildShape(toBody * part.local, part.p->built.shape());
        // Pushed in step with addChildShape: entry i must name the collider of compound child i,
        // since contacts, rays and detach look colliders up by that index.
        bp.children.push_back(part.p);
    }
    bp.compound->recalculateLocalAabb();
    bp.structureDirty = false;
    bp.posesDirty = false;
    // The new unit inertia reaches the Bullet body only through applyBodyProps.
    bp.propsDirty = true;
    bp.version = ~0ull; // the frame moved within the object: place the body afresh
}

// Moves the existing children only. Shapes, mass centre and principal axes stay as the last
// rebuildBody left them.
void PhysicsWorld::Impl::updateChildTransforms(BodyProxy& bp) {
    btTransform toBody = comFrame(bp).inverse();
    for (size_t i = 0; i < bp.children.size(); ++i) {
        ColliderProxy* p = bp.children[i];
        Vector3 c = p->relPosition + p->relRotation * p->built.offset;
        // The false puts off the bounds update, which is done once after the loop.
        bp.compound->updateChildTransform(static_cast<int>(i), toBody * pose(c, p->relRotation), false);
    }
    bp.compound->recalculateLocalAabb();
    bp.posesDirty = false;
}

void PhysicsWorld::Impl::applyBodyProps(BodyProxy& bp) {
    Rigidbody& rb = *bp.rb;
    btRigidBody& body = *bp.body;
    bool kinematic = rb.isKinematic();
    // Custom centre of mass moves the frame; the shape must follow.
    Vector3 com = rb.customCenterOfMass_ ? rb.centerOfMass_ : rb.autoCenterOfMass_;
    if (com != bp.comPosition) {
        bp.structureDirty = true;
        rebuildBody(bp);
    }
    // Flags go in before setMassProps, which itself sets Bullet's static flag for zero mass and
    // clears it otherwise. Writing these saved flags afterwards could bring a stale static flag
    // back.
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(flags);
        body.setMassProps(rb.mass(), bt(bp.unitInertia * rb.mass()));
    }
    int c = rb.constraints();
    // A factor of 0 locks that world axis: FreezePositionY alone gives (1, 0, 1).
    body.setLinearFactor(btVector3(c & FreezePositionX ? 0.0f : 1.0f, c & FreezePositionY ? 0.0f : 1.0f,
                                   c & FreezePositionZ ? 0.0f : 1.0f));
    body.setAngularFactor(btVector3(c & FreezeRotationX ? 0.0f : 1.0f, c & FreezeRotationY ? 0.0f : 1.0f,
                                    c & FreezeRotationZ ? 0.0f : 1.0f));
    body.updateInertiaTensor();
    rb.inertia_ = bp.unitInertia * rb.mass();
    bp.simKinematic = kinematic;
    bp.propsDirty = false;
}

void PhysicsWorld::Impl::syncBody(BodyProxy& bp, float dt) {
    Rigidbody& rb = *bp.rb;
    if (!rb.gameObject().activeInHierarchy()) {
        removeFromWorld(bp);
        return;
    }
    // Members that moved on the body or left it.
    std::vector<ColliderProxy*> leaving;
    // Read once and shared by all members, as refreshMemberPose compares it with the scale of its
    // last walk.
    const Vector3 bodyScale = rb.transform().lossyScale();
    for (ColliderProxy* p : bp.members)
        if (!refreshMemberPose(bp, *p, bodyScale)) leaving.push_back(p);
    // Done after the loop because attach detaches the collider first, which erases it from
    // bp.members.
    for (ColliderProxy* p : leaving)
        attach(*p, true);
    // A rebuild places the children too, so the lighter update is needed only without one.
    if (bp.structureDirty)
        rebuildBody(bp);
    else if (bp.posesDirty)
        updateChildTransforms(bp);

    btRigidBody& body = *bp.body;
    bool kinematic = rb.isKinematic();
    int layer = rb.gameObject().layer();
    // Changing over between kinematic and dynamic, or layers, needs the pairs formed afresh.
    if (bp.inWorld && (kinematic != bp.simKinematic || layer != bp.info.layer)) removeFromWorld(bp);
    // Before addToWorld, because Bullet sorts a body by its static and kinematic flags as it is
    // added. It may rebuild the body, so comFrame is read only afterwards.
    if (bp.propsDirty || kinematic != bp.simKinematic) applyBodyProps(bp);
    if (!bp.inWorld) addToWorld(bp);

    Transform& t = rb.transform();
    btTransform frame = comFrame(bp);
    if (t.version() != bp.version) {
        // Code moved the object: the body jumps there, keeping its velocity.
        btTransform w = pose(t.position(), t.rotation()) * frame;
        body.setWorldTransform(w);
        // With both transforms equal, Bullet sees no distance covered and derives no velocity for
        // a kinematic body from the jump.
        body.setInterpolationWorldTransform(w);
        body.updateInertiaTensor();
    }
    if (rb.movePositionSet_ || rb.moveRotationSet_) {
        // Whichever half wasn't requested keeps the object's present value.
        Vector3 p = rb.movePositionSet_ ? rb.movePosition_ : t.position();
        Quaternion q = rb.moveRotationSet_ ? rb.moveRotation_ : t.rotation();
        btTransform w = pose(p, q) * frame;
        body.setWorldTransform(w); // a kinematic body gets the velocity that takes it there
        if (!kinematic) body.setInterpolationWorldTransform(w);
        body.updateInertiaTensor();
        t.setPosition(p);
        t.setRotation(q);
        rb.movePositionSet_ = rb.moveRotationSet_ = false;
    }
    // Taken after the writes above, so the next sync doesn't mistake them for a move by other
    // code.
    bp.version = t.version();

    if (kinematic) {
        // Pushes are dropped rather than saved up, or they would all land at once when the body
        // turned dynamic.
        rb.force_ = rb.torque_ = rb.acceleration_ = rb.angularAccel_ = Vector3::zero();
        rb.impulse_ = rb.angularImpulse_ = rb.velocityChange_ = rb.angularVelocityChange_ = Vector3::zero();
        return;
    }
    const btVector3 lf = body.getLinearFactor(), af = body.getAngularFactor();
    // Our damping rule, not the simulation's: v <- v / (1 + drag dt).
    Vector3 v = rb.velocity_ / (1.0f + rb.drag() * dt) + rb.velocityChange_;
    // At 10 rad/s with drag 0.5 and dt 0.02 this gives 10 / 1.01, about 9.9. The requested change
    // is added after the division, so it isn't damped in this step.
    Vector3 w = rb.angularVelocity_ / (1.0f + rb.angularDrag() * dt) + rb.angularVelocityChange_;
    body.setDamping(0.0f, 0.0f);
    // Setting a velocity bypasses Bullet's axis factors, so locked axes are cleared by hand here.
    body.setLinearVelocity(bt(v) * lf);
    body.setAngularVelocity(bt(w) * af);
    if (rb.impulse_ != Vector3::zero()) body.applyCentralImpulse(bt(rb.impulse_));
    if (rb.angularImpulse_ != Vector3::zero()) body.applyTorqueImpulse(bt(rb.angularImpulse_));
    // Bullet divides force by mass, so an acceleration is multiplied by it first.
    body.applyCentralForce(bt(rb.force_ + rb.acceleration_ * rb.mass()));
    btVector3 torque = bt(rb.torque_);
    if (rb.angularAccel_ != Vector3::zero()) {
        // I_world * alpha, with I_world = R diag(I) R^T.
        const btMatrix3x3& r = body.getWorldTransform().getBasis();
        // Read from the right: into principal axes, times the moment of each axis, back to world
        // axes.
        torque += r * ((r.transpose() * bt(rb.angularAccel_)) * bt(bp.unitInertia * rb.mass()));
    }
    body.applyTorque(torque);
    rb.force_ = rb.torque_ = rb.acceleration_ = rb.angularAccel_ = Vector3::zero();
    rb.impulse_ = rb.angularImpulse_ = rb.velocityChange_ = rb.angularVelocityChange_ = Vector3::zero();
    // Has to follow addToWorld, since addRigidBody gives a dynamic body the world's gravity.
    body.setGravity(rb.useGravity() ? bt(gravity) : btVector3(0, 0, 0));
    if (rb.sleeping_) {
        // Also discards the impulses applied above.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(ISLAND_SLEEPING);
    } else if (body.getActivationState() != DISABLE_DEACTIVATION) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
}

void PhysicsWorld::Impl::readBack() {
    for (auto& ptr : bodies) {
        BodyProxy& bp = *ptr;
        if (!bp.inWorld) continue;
        Rigidbody& rb = *bp.rb;
        btRigidBody& body = *bp.body;
        // Kinematic and sleeping bodies keep the pose their transform already has; only their
        // velocities are reported.
        if (!bp.simKinematic && !rb.sleeping_) {
            // Undoes syncBody's pose * frame, going from the mass frame back to the object's
            // origin.
            btTransform objectPose = body.getWorldTransform() * comFrame(bp).inverse();
            Transform& t = rb.transform();
            t.setPosition(fromBt(objectPose.getOrigin()));
            t.setRotation(fromBt(objectPose.getRotation()));
        }
        rb.setVelocitiesFromSimulation(fromBt(body.getLinearVelocity()), fromBt(body.getAngularVelocity()));
    }
    // Only after every body has moved: a body under another one moves with it.
    for (auto& bp : bodies)
        if (bp->inWorld) bp->version = bp->rb->transform().version();
}

void PhysicsWorld::Impl::capSpin() {
    for (auto& bp : bodies) {
        if (!bp->inWorld || bp->simKinematic) continue;
        btRigidBody& body = *bp->body;
        float cap = bp->rb->maxAngularVelocity();
        btVector3 w = body.getAngularVelocity();
        float len = w.length();
        // Shortens the spin and keeps its axis: (0, 0, 14) with a cap of 7 is halved to (0, 0, 7).
        if (len > cap) body.setAngularVelocity(len > 0 ? w * (cap / len) : btVector3(0, 0, 0));
    }
}

// Maps mass-frame coordinates to object coordinates; callers use the inverse for the way back.
btTransform PhysicsWorld::Impl::comFrame(const BodyProxy& bp) const {
    return pose(bp.comPosition, bp.comRotation);
}

} // namespace engine
