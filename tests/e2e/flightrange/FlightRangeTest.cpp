// The flight test range, flown in-process without a window: take-off, climb, a turn and a
// landing, through the same input axes a player uses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/flightrange/FlightRange.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/PA46.h"

using namespace engine;
using content::FlightRangeLayout;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Range {
    Runtime rt;
    GameObject* plane = nullptr;
    AeroplaneController* ctl = nullptr;
    Rigidbody* body = nullptr;

    explicit Range(int aircraft = 1) {
        Log::setQuiet(true);
        Prefs::setInt("currentplane", aircraft);
        content::registerFlightRange(rt.scenes());
        rt.scenes().loadScene(content::kFlightRangeSceneName);
        plane = GameObject::findWithTag("Player");
        if (plane) {
            ctl = plane->getComponent<AeroplaneController>();
            body = plane->getComponent<Rigidbody>();
        }
    }
    ~Range() { Log::setQuiet(false); }

    int groundedWheels() const {
        int n = 0;
        for (auto* w : plane->getComponentsInChildren<WheelCollider>())
            n += w->isGrounded();
        return n;
    }
    float heading() const { return plane->transform().eulerAngles().y; }
    Vector3 position() const { return plane->transform().position(); }
};

// What a full-throttle take-off did, frame by frame.
struct TakeOff {
    float liftOffAlong = -1;      // where the wheels left the runway for good
    float headingDrift = 0;       // largest heading change while the heading was held
    float speedWhenReleased = -1; // forward speed when the heading lock ended
    bool releasedOnGround = false;
    float passedTakeOffVolumeAt = -1;
};

TakeOff flyTakeOff(Range& r, double seconds, float rudder = 0.0f) {
    TakeOff out;
    const float startHeading = r.heading();
    bool wasHolding = true;
    double airborneSince = -1;
    VirtualInput::setAxis("Vertical", 1.0f);
    VirtualInput::setAxis("Horizontal1", rudder);
    for (double t = 0; t < seconds; t += kFrame) {
        r.rt.runFrame(kFrame);
        if (r.ctl->GiveRot)
            out.headingDrift =
                std::max(out.headingDrift, std::fabs(Mathf::deltaAngle(startHeading, r.heading())));
        if (wasHolding && !r.ctl->GiveRot) {
            out.speedWhenReleased = r.ctl->ForwardSpeed();
            out.releasedOnGround = r.ctl->onGround;
            wasHolding = false;
        }
        if (r.groundedWheels() == 0) {
            if (airborneSince < 0) airborneSince = t;
            if (t - airborneSince > 1.0 && out.liftOffAlong < 0) out.liftOffAlong = r.position().z;
        } else {
            airborneSince = -1;
        }
        if (!r.ctl->onGround && out.passedTakeOffVolumeAt < 0) out.passedTakeOffVolumeAt = r.position().z;
    }
    return out;
}

} // namespace

TEST(FlightRangeTest, FullThrottleTakesOffPassesTheTakeOffVolumeAndClimbs) {
    Range r;
    ASSERT_NE(r.ctl, nullptr);
    EXPECT_EQ(r.plane->name(), "FokerOBJ");
    const float startHeading = r.heading();
    const TakeOff t = flyTakeOff(r, 30.0);

    EXPECT_GT(t.liftOffAlong, 0.0f);
    EXPECT_LT(t.liftOffAlong, FlightRangeLayout::kRunwayLength * 0.5f); // well before the end
    // The heading is held on the run, until speed 70.
    EXPECT_LT(t.headingDrift, 0.05f);
    EXPECT_GE(t.speedWhenReleased, 70.0f);
    EXPECT_TRUE(t.releasedOnGround);
    // The take-off volume past the runway's end ends the ground phase.
    EXPECT_GT(t.passedTakeOffVolumeAt, FlightRangeLayout::kTakeOffVolumeAlong - 40.0f);
    EXPECT_LT(t.passedTakeOffVolumeAt, FlightRangeLayout::kTakeOffVolumeAlong + 40.0f);
    EXPECT_FALSE(r.ctl->onGround);
    EXPECT_EQ(r.ctl->m_ZeroLiftSpeed, 1000.0f);
    // Climbing straight ahead.
    const float altitude = r.position().y;
    EXPECT_GT(altitude, 60.0f);
    r.rt.advanceSeconds(2.0, kFrame);
    EXPECT_GT(r.position().y, altitude + 5.0f);
    EXPECT_LT(std::fabs(Mathf::deltaAngle(startHeading, r.heading())), 2.0f);
    EXPECT_LT(std::fabs(r.position().x), 10.0f);
    // The read-outs follow.
    auto* speed = GameObject::findWithTag("Speed")->getComponent<Text>();
    auto* alti = GameObject::findWithTag("Alti")->getComponent<Text>();
    EXPECT_EQ(speed->text(), std::to_string(static_cast<int>(std::floor(2.0f * r.ctl->ForwardSpeed()))));
    EXPECT_GT(std::stoi(alti->text()), 50);
    EXPECT_EQ(r.ctl->MaxEnginePower(), 50.0f); // the slider at 1
}

TEST(FlightRangeTest, TheHeadingLockHoldsAgainstTheRudderOnlyOnTheRun) {
    Range r;
    const float startHeading = r.heading();
    const TakeOff t = flyTakeOff(r, 14.0, 0.6f);
    EXPECT_LT(t.headingDrift, 0.05f);
    EXPECT_GE(t.speedWhenReleased, 70.0f);
    // Released, the rudder turns the aircraft.
    EXPECT_GT(std::fabs(Mathf::deltaAngle(startHeading, r.heading())), 5.0f);
}

TEST(FlightRangeTest, EveryAircraftTakesOffWellBeforeTheRunwayEnds) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        Range r(n);
        ASSERT_NE(r.ctl, nullptr);
        const TakeOff t = flyTakeOff(r, 25.0);
        EXPECT_GT(t.liftOffAlong, 0.0f);
        EXPECT_LT(t.liftOffAlong, FlightRangeLayout::kRunwayLength * 0.6f);
        EXPECT_GT(r.position().y, 20.0f);
    }
}

TEST(FlightRangeTest, TurnsAnswerTheStick) {
    Range r;
    flyTakeOff(r, 20.0);
    // Heading change summed frame by frame, so a turn past 180 degrees still counts.
    auto turn = [&r](float stick, double seconds) {
        OnScreenAxes::setAxis("Horizontal1", stick);
        float total = 0, last = r.heading();
        for (double t = 0; t < seconds; t += kFrame) {
            r.rt.runFrame(kFrame);
            total += Mathf::deltaAngle(last, r.heading());
            last = r.heading();
        }
        return total;
    };
    const float right = turn(0.4f, 4.0); // asks for a 32 degree bank to the right
    EXPECT_NEAR(r.ctl->RollAngle(), 0.4f * 80.0f * Mathf::Deg2Rad, 0.1f);
    EXPECT_GT(right, 90.0f);
    const float left = turn(-0.4f, 4.0);
    EXPECT_LT(left, -60.0f);
    // A centred stick levels the wings again.
    turn(0.0f, 4.0);
    EXPECT_LT(std::fabs(r.ctl->RollAngle()), 0.05f);
    EXPECT_GT(r.ctl->ForwardSpeed(), 60.0f); // still flying: a banked turn costs height, not the flight
}

TEST(FlightRangeTest, ALandingAtApproachSpeedStopsOnTheRunway) {
    for (int n : {1, 4, 5}) {
        SCOPED_TRACE(n);
        Range r(n);
        // On the approach: 12 m over the runway's first part, 70 units per second, gently down.
        r.plane->transform().setPosition(r.position() + Vector3(0, 12, 60));
        VirtualInput::setAxis("Vertical", -1.0f);
        bool released = false;
        float touchdown = -1;
        for (double t = 0; t < 40.0; t += kFrame) {
            r.rt.runFrame(kFrame);
            if (!released && !r.body->isKinematic()) {
                released = true;
                r.body->setVelocity({0, -2.0f, 70.0f});
            }
            if (released && touchdown < 0 && r.groundedWheels() > 0) touchdown = r.position().z;
        }
        ASSERT_GT(touchdown, 0.0f);
        const Vector3 p = r.position();
        EXPECT_LT(r.ctl->ForwardSpeed(), 0.1f);
        EXPECT_EQ(r.groundedWheels(), 3);
        EXPECT_LT(p.z, FlightRangeLayout::kRunwayLength);
        EXPECT_LT(std::fabs(p.x), FlightRangeLayout::kRunwayWidth * 0.5f);
        EXPECT_LT(p.z - touchdown, 400.0f);
    }
}

TEST(FlightRangeTest, TheRangeHoldsTheTaggedObjectsAndOneAircraftOfEachGearKind) {
    Range r(3);
    ASSERT_NE(r.plane, nullptr);
    EXPECT_EQ(r.plane->name(), "m2jet");
    EXPECT_NE(GameObject::findWithTag("LandingRunWay"), nullptr);
    EXPECT_NE(GameObject::findWithTag("LN"), nullptr);
    EXPECT_NE(GameObject::findWithTag("Power"), nullptr);
    EXPECT_NE(GameObject::findWithTag("MainCamera"), nullptr);
    for (const char* parked : {"FokerOBJ", "TwoFanOBJ", "BoiengOBJ", "objp6", "objp7", "objp8"})
        EXPECT_NE(GameObject::find(parked), nullptr) << parked;
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Player").size(), 1u);

    // The gear buttons drive the flying aircraft's gear.
    r.rt.advanceSeconds(0.5, kFrame);
    auto* gear = r.plane->getComponent<PA46>();
    ASSERT_TRUE(gear->ISGearDown);
    GameObject::find("RangeCanvas/GearUpButton")->getComponent<Button>()->onClick.invoke();
    EXPECT_FALSE(gear->ISGearDown);
    EXPECT_FALSE(gear->anim->getBool("Gear"));
    GameObject::find("RangeCanvas/GearDownButton")->getComponent<Button>()->onClick.invoke();
    EXPECT_TRUE(gear->ISGearDown);
}

// Every aircraft answers a steady 32 degree bank with a turn its kind can fly a career route
// with: the light ones briskly, the airliner and the freighter slower but not by a mile
// (they once turned at an eighth of the light aircraft's rate and could not follow a route).
TEST(FlightRangeTest, EveryAircraftTurnsOnABank) {
    float lightest = 0.0f;
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        Range r(n);
        ASSERT_NE(r.ctl, nullptr);
        flyTakeOff(r, 20.0);
        OnScreenAxes::setAxis("Horizontal1", 0.4f);
        r.rt.advanceSeconds(2.0, kFrame); // rolled in
        float total = 0, last = r.heading();
        for (double t = 0; t < 6.0; t += kFrame) {
            r.rt.runFrame(kFrame);
            total += Mathf::deltaAngle(last, r.heading());
            last = r.heading();
        }
        OnScreenAxes::setAxis("Horizontal1", 0.0f);
        const float rate = total / 6.0f;
        if (n == 1) lightest = rate;
        EXPECT_GT(rate, 0.2f * lightest);
        EXPECT_GT(r.ctl->ForwardSpeed(), 50.0f);
    }
}
