/*
 * Fails a flight that strays too far or comes to rest in the wrong place. Each update first checks
 * that the flight is on and undecided, then runs the edge and rest watches, which keep their own
 * timers. Either one records its reason before calling the aircraft's fail(), so the reason is
 * there when the fail window opens.
 */
#include "content/career/FlightWatch.h"

#include <algorithm>
#include <cmath>

#include "content/career/FailReason.h"
#include "content/landscape/LandscapeInfo.h"
#include "engine/anim/SplineFollower.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/manager.h"

namespace content {

float FlightWatch::halfArea() const {
    const LandscapeInfo* land = LandscapeInfo::current();
    if (!land) return 0;
    const HeightField& hf = land->layout().terrain;
    // The shorter side decides, so the area is a square: land of 8000 by 10000 metres with the
    // default margin gives 4000 + 1000 = 5000.
    return 0.5f * std::min(hf.sizeX(), hf.sizeZ()) + margin;
}

void FlightWatch::onUpdate() {
    AeroplaneController* plane = AeroplaneController::instance.get();
    const float dt = engine::Time::deltaTime();
    // Nothing to watch until the flight is on, or once its outcome is settled.
    const bool flying = plane && plane->gameObject().activeInHierarchy() && plane->CallOnce &&
                        manager::instance && !manager::instance->IsAlreadyPaused;
    if (!flying) {
        if (warning && warned_) warning->setActive(false);
        warned_ = false;
        return;
    }
    watchEdge(*plane, dt);
    watchRest(*plane, dt);
}

void FlightWatch::watchEdge(AeroplaneController& plane, float dt) {
    const float half = halfArea();
    if (half <= 0) return;
    const engine::Vector3 p = plane.transform().position();
    // The larger of the two offsets measures distance to a square's edge, not a circle's. With a
    // half-width of 5000 the warning starts beyond 4750 and the level fails beyond 5200.
    const float out = std::max(std::fabs(p.x), std::fabs(p.z));
    const bool beyond = out > half - warnInset;
    if (beyond != warned_ && warning) warning->setActive(beyond);
    warned_ = beyond;
    // Coming back inside the warning line clears the time, so separate short trips do not add up.
    outside_ = beyond ? outside_ + dt : 0;
    if (out > half + failOutset || outside_ > warnSeconds) {
        if (warning) warning->setActive(false);
        FailReason::set(FailReason::Kind::LeftArea);
        plane.fail();
    }
}

void FlightWatch::watchRest(AeroplaneController& plane, float dt) {
    auto* body = plane.getComponent<engine::Rigidbody>();
    // Counts as flown unless GiveRot and onGround are both set, which spares an aircraft still
    // waiting to take off.
    const bool tookOff = !plane.GiveRot || !plane.onGround;
    // The landing rules judge a stop on a runway or the spot; a held body is not resting, nor
    // is one the automatic landing leads along its path.
    const bool led = plane.getComponent<engine::SplineFollower>() != nullptr;
    if (!tookOff || !body || led || body->isKinematic() || manager::instance->islanded ||
        body->velocity().magnitude() >= restSpeed) {
        // A single frame of movement or any exemption starts the count again, so the rest must be
        // unbroken.
        still_ = 0;
        return;
    }
    still_ += dt;
    if (still_ >= restSeconds) {
        FailReason::set(FailReason::Kind::Stranded);
        plane.fail();
    }
}

} // namespace content
