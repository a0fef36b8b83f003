// Wheels: a ray per wheel, then the tyre and suspension forces of WheelSolver on the body.
#include "engine/physics/internal/PhysicsWorldImpl.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ClearanceCollision.h"
#include "engine/physics/internal/SimConvert.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/WheelSolver.h"

namespace engine {

// Works in passes: it collects the wheels whose body is in the world, sorts them so each body's
// wheels form one run, then handles one run at a time. For a run it copies the body's state, finds
// where the rays start, gathers nearby colliders once, casts a ray per wheel, solves the contacts
// together and writes the results back to the wheels. Bodies go in their `order`, which matters
// because one body's wheels can push on another body whose turn comes later.
void PhysicsWorld::Impl::stepWheels(float dt) {
    WheelScratch& scratch = wheelScratch;
    auto& items = scratch.items;
    items.clear();
    for (WheelCollider* w : wheels) {
        // Cleared before any early exit, so an inactive or bodiless wheel reports no ground from
        // getGroundHit instead of last step's hit.
        w->grounded_ = false;
        w->hitCollider_.reset();
        if (!w->gameObject().activeInHierarchy()) continue;
        Rigidbody* rb = findBody(w->gameObject());
        BodyProxy* bp = rb ? rb->proxy_ : nullptr;
        if (!bp || !bp->inWorld) {
            // With no body to hang from, the suspension counts as fully extended, which is where
            // getWorldPose then places the wheel. An inactive wheel left the loop above and keeps
            // its old extension.
            w->extension_ = w->suspensionDistance();
            continue;
        }
        items.push_back({w, bp});
    }
    // By body, keeping the wheels' own order within each (a stable insertion sort: a handful of
    // wheels, and no buffer to allocate).
    for (size_t i = 1; i < items.size(); ++i)
        for (size_t j = i; j > 0 && items[j].body->order < items[j - 1].body->order; --j)
            std::swap(items[j], items[j - 1]);
    if (items.empty()) return;
    const RayReach worldReach = rayReach();

    // These buffers live in wheelScratch and are cleared, not freed, so later bodies and steps
    // reuse their capacity.
    auto& offsets = scratch.offsets;
    auto& tops = scratch.tops;
    auto& turns = scratch.turns;
    auto& leaves = scratch.leaves;
    auto& contacts = scratch.contacts;
    auto& grounded = scratch.grounded;
    auto& groundInfo = scratch.groundInfo;
    for (size_t first = 0; first < items.size();) {
        // The sort has put one body's wheels side by side, so [first, end) covers them: bodies A,
        // A, B give the runs [0, 2) and [2, 3).
        size_t end = first;
        while (end < items.size() && items[end].body == items[first].body)
            ++end;
        BodyProxy& bp = *items[first].body;
        Rigidbody& rb = *bp.rb;
        btRigidBody& body = *bp.body;
        // Wheels of a kinematic or sleeping body still cast their rays and report hits; only the
        // solving and the forces are skipped.
        const bool dynamic = !bp.simKinematic && !rb.sleeping_;

        WheelBody state;
        state.invMass = body.getInvMass();
        const btMatrix3x3& inv = body.getInvInertiaTensorWorld();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                state.invInertia.m[r * 3 + c] = inv[r][c];
        state.linearFactor = fromBt(body.getLinearFactor());
        state.angularFactor = fromBt(body.getAngularFactor());
        state.centerOfMass = fromBt(body.getCenterOfMassPosition());
        state.velocity = fromBt(body.getLinearVelocity());
        state.angularVelocity = fromBt(body.getAngularVelocity());
        // Includes forces applied earlier in this call: a body that carried another body's wheels
        // in an earlier run already has their push in its total.
        state.force = fromBt(body.getTotalForce());
        state.torque = fromBt(body.getTotalTorque());
        state.gravity = rb.useGravity() ? gravity : Vector3::zero();

        // The weight each wheel carries, from where the wheels sit about the centre of mass.
        const Transform& bt_ = rb.transform();
        Vector3 bodyRight = bt_.right(), bodyForward = bt_.forward();
        // offsets, tops and turns get an entry for every wheel of the run, so wheel i is found at
        // i - first in each of them.
        offsets.clear();
        tops.clear();
        turns.clear();
        // Starts inside out so that the first ray sets both corners. If no wheel has a usable ray,
        // lo.x stays above hi.x and the test below takes the empty branch.
        Vector3 lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
        for (size_t i = first; i < end; ++i) {
            WheelCollider& w = *items[i].wheel;
            // transformPoint(center) as the transform works it out (its parent's matrix times
            // its own), with its own matrix kept from step to step.
            const Transform& wt = w.transform();
            // Rebuilds the matrix only when the transform's local version has moved on; the
            // parent's matrix is still read each step.
            if (!w.localMatrixKnown_ || w.localMatrixAt_ != wt.localVersion()) {
                w.localMatrix_ = Matrix4x4::trs(wt.localPosition(), wt.localRotation(), wt.localScale());
                w.localMatrixAt_ = wt.localVersion();
                w.localMatrixKnown_ = true;
            }
            const Transform* holder = wt.parent();
            Vector3 top = (holder ? holder->localToWorldMatrix() * w.localMatrix_ : w.localMatrix_)
                              .multiplyPoint3x4(w.center());
            Quaternion wr = w.transform().rotation();
            // Pushed before the rayEnds test, whose `continue` would otherwise leave a gap and
            // shift the indices of the wheels after it.
            tops.push_back(top);
            turns.push_back(wr);
            Vector3 fromCentre = top - state.centerOfMass;
            offsets.push_back(
                {Vector3::dot(fromCentre, bodyRight), 0.0f, Vector3::dot(fromCentre, bodyForward)});
            // The box holding every wheel's ray: one look into the broadphase for all of them.
            Vector3 dir;
            float length = 0.0f;
            if (!rayEnds(top, -(wr * Vector3::up()), w.suspensionDistance() + w.radius(), dir, length,
                         &worldReach))
                continue;
            Vector3 tip = top + dir * length;
            lo = Vector3::min(lo, Vector3::min(top, tip));
            hi = Vector3::max(hi, Vector3::max(top, tip));
        }
        // Wheels in a straight line with vertical rays would give a box with no thickness; the
        // margin widens it by 0.05 on each side.
        const Vector3 margin{0.05f, 0.05f, 0.05f};
        if (lo.x <= hi.x) {
            broadphaseLeaves(lo - margin, hi + margin, leaves);
            // A mesh or height field the box of all the rays keeps clear of (the ground far
            // below, the middle of the skirt's ring) is one castRay leaves out for each of
            // them, every ray lying in that box: it is left out here once for all.
            const btVector3 boxLo = bt(lo - margin), boxHi = bt(hi + margin);
            leaves.erase(std::remove_if(leaves.begin(), leaves.end(),
                                        [&](const btDbvtNode* leaf) {
                                            auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
                                            return raysInBoxMissClearly(
                                                *static_cast<const btCollisionObject*>(proxy->m_clientObject),
                                                boxLo, boxHi);
                                        }),
                         leaves.end());
        } else {
            leaves.clear();
        }
        std::vector<float>& shares = scratch.shares;
        sprungMasses(offsets, rb.mass(), shares, scratch.shareWork);

        // These three hold grounded wheels only and grow together, so index k means the same wheel
        // in each, unlike the i - first index of tops, turns and shares.
        contacts.clear();
        grounded.clear();
        groundInfo.clear();
        for (size_t i = first; i < end; ++i) {
            WheelCollider& w = *items[i].wheel;
            float share = shares[i - first];
            w.sprungMass_ = share;
            Quaternion wr = turns[i - first];
            Vector3 up = wr * Vector3::up();
            Vector3 top = tops[i - first];
            float travel = w.suspensionDistance(), radius = w.radius();
            // With no leaf left the ray meets nothing, as castRay would find.
            RayResult hit = leaves.empty() ? RayResult{}
                                           : castRay(top, -up, travel + radius,
                                                     static_cast<int>(collides[w.gameObject().layer() & 31]),
                                                     false, &bp, &leaves, &worldReach);
            if (!hit.hit) {
                w.extension_ = travel;
                // In the air the wheel spins up under its motor and down under its brake.
                float inertia = 0.5f * w.mass() * radius * radius;
                // Spin is worked out in radians per second, the wheel taken as a solid disc. With
                // mass 20 and radius 0.5 the inertia is 2.5, so a motor torque of 100 over a step
                // of 0.02 adds 0.8. The 0.25 added to the brake torque lets a wheel with no brake
                // run down too.
                float spin = w.rpm_ * (2.0f * Mathf::PI / 60.0f);
                spin += w.motorTorque() / inertia * dt;
                float slow = (w.brakeTorque() + 0.25f) / inertia * dt;
                // A brake can stop the wheel but not reverse it: a spin of 0.5 with a slowdown of
                // 0.8 ends at 0, not at -0.3.
                spin = std::fabs(spin) <= slow ? 0.0f : spin - std::copysign(slow, spin);
                w.rpm_ = spin * (60.0f / (2.0f * Mathf::PI));
                continue;
            }
            // With travel 0.3 and radius 0.35, a hit at 0.5 gives a reach of 0.15, half the
            // travel. A hit at 0.2 gives -0.15: the extension is clamped to 0, but the spring
            // below still gets travel - reach = 0.45, so squeezing past the stop keeps raising the
            // compression.
            float reach = hit.distance - radius; // how far the wheel hangs below the top
            w.extension_ = std::clamp(reach, 0.0f, travel);
            Vector3 centre = top - up * w.extension_;
            Vector3 groundVelocity;
            // On a moving body, speeds are measured against the ground under the wheel, spin
            // included, so a car at rest on a moving platform has no slip. The call wants the
            // point relative to the body's centre of mass.
            if (hit.info && hit.info->body && hit.info->body->inWorld) {
                const btRigidBody& g = *hit.info->body->body;
                groundVelocity =
                    fromBt(g.getVelocityInLocalPoint(bt(hit.point) - g.getCenterOfMassPosition()));
            }
            Vector3 pointVelocity = wheelPointVelocity(state, centre) - groundVelocity;
            float effective = wheelEffectiveMass(state, centre, up);
            // The mass given to the spring is the smaller of the wheel's share and what the body
            // presents at this point along the strut; a share of zero leaves only the latter.
            float moved = share > 0.0f ? std::min(share, effective) : effective;
            WheelContact c;
            c.point = centre;
            c.up = up;
            c.groundVelocity = groundVelocity;
            // Signs are chosen so that positive means pressing the strut together: gravity is
            // measured along -up, and the closing speed is the negated velocity along up.
            c.load = suspensionForce(share, Vector3::dot(state.gravity, -up), w.suspensionSpring().spring,
                                     w.suspensionSpring().damper, travel - reach,
                                     w.suspensionSpring().targetPosition * travel,
                                     -Vector3::dot(pointVelocity, up), moved, dt);
            Vector3 heading = Quaternion::angleAxis(w.steerAngle(), up) * (wr * Vector3::forward());
            // The steered heading is laid into the ground plane so that tyre forces act along the
            // surface. If the heading points straight along the normal nothing is left of it, and
            // the wheel's right axis supplies a direction instead.
            Vector3 forward = Vector3::projectOnPlane(heading, hit.normal).normalized();
            if (forward == Vector3::zero())
                forward = Vector3::cross(wr * Vector3::right(), hit.normal).normalized();
            c.forward = forward;
            c.side = Vector3::cross(hit.normal, forward).normalized();
            // A torque at the axle becomes a force at the tread: 200 on a radius of 0.5 gives 400.
            c.motorForce = w.motorTorque() / radius;
            c.brakeForce = w.brakeTorque() / radius;
            c.forwardCurve = w.forwardFriction();
            c.sidewaysCurve = w.sidewaysFriction();
            contacts.push_back(c);
            grounded.push_back(&w);
            groundInfo.push_back(hit.info);
            w.grounded_ = true;
            // Only the point and normal are known here; the directions, load and slip in hit_
            // follow after the solve.
            w.hit_.point = hit.point;
            w.hit_.normal = hit.normal;
            w.hitCollider_ = Ref<Collider>(hit.collider);
        }
        if (dynamic) {
            // Takes all the run's contacts in one call, since they share one body. It must come
            // before the loop below, which reads the force it leaves in each contact.
            solveWheels(state, contacts, dt);
            for (size_t k = 0; k < contacts.size(); ++k) {
                const WheelContact& c = contacts[k];
                body.applyForce(bt(c.force), bt(c.point - state.centerOfMass));
                const SimInfo* g = groundInfo[k];
                // The ground gets the opposite force at the hit point, but only if it is a body in
                // the world that is not simulated as kinematic.
                if (g && g->body && g->body->inWorld && !g->body->simKinematic) {
                    btRigidBody& other = *g->body->body;
                    other.applyForce(bt(-c.force),
                                     bt(grounded[k]->hit_.point) - other.getCenterOfMassPosition());
                }
            }
        } else {
            for (WheelContact& c : contacts) {
                // Without a solve, the speed and slip come straight from the velocity of the
                // wheel's centre over the ground.
                Vector3 v = wheelPointVelocity(state, c.point) - c.groundVelocity;
                c.forwardSpeed = Vector3::dot(v, c.forward);
                c.forwardSlip = c.forwardSpeed;
                c.sidewaysSlip = Vector3::dot(v, c.side);
            }
        }
        for (size_t k = 0; k < contacts.size(); ++k) {
            WheelCollider& w = *grounded[k];
            const WheelContact& c = contacts[k];
            w.hit_.forwardDir = c.forward;
            w.hit_.sidewaysDir = c.side;
            w.hit_.force = c.load;
            w.hit_.forwardSlip = c.forwardSlip;
            w.hit_.sidewaysSlip = c.sidewaysSlip;
            // On the ground the wheel turns at the contact's forward speed: 10 with a radius of
            // 0.5 is 20 radians per second, about 191 rpm.
            w.rpm_ = c.forwardSpeed / w.radius() * (60.0f / (2.0f * Mathf::PI));
        }
        for (size_t i = first; i < end; ++i) {
            WheelCollider& w = *items[i].wheel;
            // One rpm is 360 / 60 = 6 degrees per second, so 100 rpm over 0.02 seconds turns the
            // wheel 12 degrees. Wheels in the air turn here too; fmod keeps the angle small and
            // its sign unchanged.
            w.spinAngle_ = std::fmod(w.spinAngle_ + w.rpm_ * 6.0f * dt, 360.0f);
        }
        first = end;
    }
}

} // namespace engine
