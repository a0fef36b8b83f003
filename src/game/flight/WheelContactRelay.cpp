/*
 * Polls the wheels every physics step and turns changes in what they stand on into collision
 * enter, stay and exit calls on the aircraft's components. Each step gathers the colliders under
 * the wheels, compares them with touching_ from earlier steps, and reports exits before enters and
 * stays.
 */
#include "game/flight/WheelContactRelay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"

namespace {

// An exit passes a null hit, so its contacts list stays empty. The transform is the rigidbody's
// when the collider has one.
engine::Collision describe(engine::Collider& other, const engine::WheelHit* hit) {
    engine::Collision c;
    c.collider = &other;
    c.gameObject = &other.gameObject();
    c.rigidbody = other.attachedRigidbody();
    c.transform = c.rigidbody ? &c.rigidbody->transform() : &other.transform();
    if (hit) c.contacts.push_back(engine::ContactPoint{hit->point, hit->normal, nullptr, &other, 0.0f});
    return c;
}

template <class F> void tellAircraft(engine::GameObject& plane, F f) {
    for (const auto& c : plane.components())
        if (c) f(*c);
}

} // namespace

void WheelContactRelay::onFixedUpdate() {
    std::vector<std::pair<engine::Collider*, engine::WheelHit>> now;
    if (!wheelsFound_) {
        wheelsFound_ = true;
        for (engine::WheelCollider* w : gameObject().getComponentsInChildren<engine::WheelCollider>(true))
            wheels_.emplace_back(w);
    }
    for (auto& ref : wheels_) {
        engine::WheelCollider* w = ref.get();
        if (!w) continue;
        engine::WheelHit hit;
        if (!w->getGroundHit(hit) || !hit.collider) continue;
        // Several wheels on one runway count as one contact, described by the first wheel's hit.
        if (std::none_of(now.begin(), now.end(), [&](auto& p) { return p.first == hit.collider; }))
            now.emplace_back(hit.collider, hit);
    }
    if (!airborne_) {
        airTime_ = now.empty() ? airTime_ + engine::Time::deltaTime() : 0.0f;
        // Any touch resets the timer, so a hop of 0.8 s does not count as lift-off. Once set, the
        // flag is never cleared.
        airborne_ = airTime_ > 1.0f;
        return;
    }
    engine::GameObject& plane = gameObject();
    // Left: no wheel on it any more.
    for (auto it = touching_.begin(); it != touching_.end();) {
        engine::Collider* was = it->get();
        bool still = was && std::any_of(now.begin(), now.end(), [&](auto& p) { return p.first == was; });
        if (!still) {
            if (was) {
                engine::Collision c = describe(*was, nullptr);
                tellAircraft(plane, [&](engine::Component& comp) { comp.onCollisionExit(c); });
            }
            // A collider that no longer exists is dropped without an exit call, as there is
            // nothing left to describe.
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [collider, hit] : now) {
        engine::Collision c = describe(*collider, &hit);
        bool known =
            std::any_of(touching_.begin(), touching_.end(), [&](auto& r) { return r.get() == collider; });
        if (!known) {
            // Recorded before the callbacks run, so the next step sees it as known even if the
            // loop returns early below.
            touching_.push_back(engine::Ref<engine::Collider>(collider));
            tellAircraft(plane, [&](engine::Component& comp) { comp.onCollisionEnter(c); });
        } else {
            tellAircraft(plane, [&](engine::Component& comp) { comp.onCollisionStay(c); });
        }
        if (!gameObject().activeInHierarchy()) return; // a crash put the aircraft away
    }
}
