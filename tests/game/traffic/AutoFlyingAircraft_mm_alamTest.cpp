// The low-flight pull-up: only below an altitude of 30, and only once in a level.
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "game/flight/FlightRig.h"
#include "game/state/SceneNames.h"
#include "game/traffic/AutoFlyingAircraft_mm_alam.h"

using namespace engine;

namespace {

// A plane held still by a kinematic body, so any change in height or pitch comes from the assist.
// Construction already runs 0.6 seconds, after which the assist is ready for a trigger.
struct PullUp {
    FlightRig rig{/*withGround=*/false};
    AutoFlyingAircraft_mm_alam* assist = nullptr;
    Collider* zone = nullptr;

    explicit PullUp(float altitude) {
        rig.plane->setTag(tags::Player);
        rig.body->setIsKinematic(true); // only the assist moves it
        rig.place({0, altitude, 0}, {0, 0, 0}, {});
        assist = &rig.plane->addComponent<AutoFlyingAircraft_mm_alam>();
        GameObject& z = GameObject::create("LowRoute");
        z.setTag(tags::AutoflyingTrig);
        // Placed far below the plane so that physics does not report an overlap of its own; the
        // tests call onTriggerEnter themselves.
        z.transform().setPosition({0, -1000, 0}); // entered by hand below
        auto& box = z.addComponent<BoxCollider>();
        box.setIsTrigger(true);
        zone = &box;
        seconds(0.6f); // the set-up runs 0.5 s after start
    }
    void seconds(float s) {
        // Adding a half rounds to the nearest whole step. Without it 0.6 / 0.02 could come out
        // just under 30 and lose a step.
        for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) {
            // Called before every step even with zero input, because the assist relies on the
            // altitude that this updates.
            rig.ctl->Move(0, 0, 0, 0, false); // the altitude read-out
            rig.step();
        }
    }
    float y() const { return rig.plane->transform().position().y; }
    // Nose up is a negative turn about x. The angle difference maps 345 degrees to -15, and the
    // sign change makes that 15 degrees up.
    float pitchUp() const { return -Mathf::deltaAngle(0.0f, rig.plane->transform().eulerAngles().x); }
};

} // namespace

TEST(AutoFlyingAircraft_mm_alamTest, LiftsAndPitchesUpOnlyBelowThirty) {
    struct Case {
        float altitude;
        bool lifted;
    };
    // The limit itself is excluded: 29 is lifted to 34, while 30 stays where it is.
    for (const Case c : {Case{29.0f, true}, Case{30.0f, false}, Case{120.0f, false}}) {
        SCOPED_TRACE(c.altitude);
        PullUp p(c.altitude);
        p.assist->onTriggerEnter(*p.zone);
        // Counted from the trigger, the checks fall at 0.4, 0.6, 1.8 and 2.2 seconds. They bracket
        // the decision at 0.5 and the end of the pitch-up at 0.5 + 1.5 = 2.0.
        p.seconds(0.4f); // the check waits 0.5 s
        EXPECT_FALSE(p.assist->Go);
        p.seconds(0.2f);
        EXPECT_EQ(p.assist->Go, c.lifted);
        EXPECT_NEAR(p.y(), c.altitude + (c.lifted ? 5.0f : 0.0f), 1e-3f);
        p.seconds(1.2f); // the pitch-up holds for 1.5 s
        EXPECT_EQ(p.assist->Go, c.lifted);
        if (c.lifted) {
            EXPECT_GT(p.pitchUp(), 15.0f);
        }
        p.seconds(0.4f);
        EXPECT_FALSE(p.assist->Go);
        if (!c.lifted) {
            EXPECT_NEAR(p.pitchUp(), 0.0f, 1e-3f);
        }
    }
}

TEST(AutoFlyingAircraft_mm_alamTest, SecondLowPassInTheLevelDoesNothing) {
    PullUp p(29.0f);
    p.assist->onTriggerEnter(*p.zone);
    // Long enough for the whole first manoeuvre, which ends 2.0 seconds after the trigger.
    p.seconds(2.5f);
    ASSERT_NEAR(p.y(), 34.0f, 1e-3f);
    // Back at 29 the plane would qualify again, so only the memory of the first pass can hold the
    // assist back.
    p.rig.place({0, 29.0f, 0}, {0, 0, 0}, {});
    p.assist->onTriggerEnter(*p.zone);
    p.seconds(1.0f);
    EXPECT_FALSE(p.assist->Go);
    EXPECT_NEAR(p.y(), 29.0f, 1e-3f);
    EXPECT_NEAR(p.pitchUp(), 0.0f, 1e-3f);
}

TEST(AutoFlyingAircraft_mm_alamTest, OtherZonesAreIgnored) {
    PullUp p(10.0f);
    // At 10 the plane is low enough for a lift, so the zone's tag is the only thing left to
    // prevent it.
    p.zone->gameObject().setTag(tags::PlaneCrash);
    p.assist->onTriggerEnter(*p.zone);
    p.seconds(1.0f);
    EXPECT_FALSE(p.assist->Go);
    EXPECT_NEAR(p.y(), 10.0f, 1e-3f);
}
