/*
 * The flight controller is tested on a rig holding an aircraft, its readouts and a power slider. A
 * typical test steps once so that start-up runs, places the aircraft with a chosen attitude and
 * velocity, calls Move directly and compares the forces, inputs and texts with hand-worked
 * numbers. The order matters: start-up reads the stored mode, the heading and the slider, so those
 * are set before the first step, while a placement comes after it. Because Move advances the
 * throttle and changes the velocity and rotation, many cases use a fresh rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FlightRig.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/WheelCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/flight/PA46.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/traffic/DemoController.h"
#include "game/traffic/newtrafficrace.h"
#include "support/ExpectNear.h"

using namespace engine;

namespace {

using test_support::expectNear;

} // namespace

// The slider is turned into power by a ladder of bounds, most of them compared in double
// precision, so a float that looks equal to a bound may fall on either side. Zero and below give
// 0. Values above 1 and not-a-number match no rung and leave the power as it was.
TEST(AeroplaneControllerTest, PowerSliderTableWithItsSingleAndDoublePrecisionBounds) {
    struct Case {
        float v;
        float expected;
    };
    // 33 is not a power on the ladder, so getting it back can only mean that the old value was
    // kept.
    const float kept = 33.0f; // what the engine had before the step
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Case c : {Case{0.05f, 3},
                   Case{0.1f, 6} /* 0.1f lies above the double 0.1 */,
                   Case{0.15f, 6},
                   Case{0.2f, 9},
                   Case{0.25f, 9},
                   Case{0.3f, 12},
                   Case{0.35f, 12},
                   Case{0.4f, 15},
                   Case{0.45f, 15},
                   Case{0.5f, 15} /* single-precision bound: inclusive */,
                   Case{0.5000001f, 18},
                   Case{0.6f, 21},
                   Case{0.7f, 21} /* 0.7f lies below the double 0.7 */,
                   Case{0.75f, 24},
                   Case{0.8f, 27},
                   Case{0.9f, 27},
                   Case{0.95f, 50},
                   Case{1.0f, 50},
                   Case{0.0f, 0},
                   Case{-0.3f, 0},
                   Case{1.0000001f, kept},
                   Case{7.0f, kept},
                   Case{nan, kept}}) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(AeroplaneController::powerForSlider(c.v, kept), c.expected);
    }

    // The controller's own physics step applies it from the slider tagged "Power".
    FlightRig r;
    r.power->setValue(0.1f);
    r.step();
    EXPECT_EQ(r.ctl->MaxEnginePower(), 6.0f);
    r.power->setValue(0.0f);
    r.step();
    EXPECT_EQ(r.ctl->m_MaxEnginePower, 0.0f);
}

// One Move worked through by hand: a 10° nose-up, 30°-banked aircraft at about 50 m/s with
// full throttle, the stick pushed past its stops, no roll input and the air brakes on.
TEST(AeroplaneControllerTest, MoveStepByStepOnAHandComputedCase) {
    FlightRig r;
    // Start-up and the slider's power come first; the placement below would otherwise be judged
    // with the wrong maximum.
    r.step(); // start; the slider at 1 gives 50
    ASSERT_EQ(r.ctl->m_MaxEnginePower, 50.0f);
    r.place({0, 60.5f, 0}, {-10, 0, -30}, {3, 4, 50});
    // Move turns the aircraft, so the attitude it started from is saved for the rotation check
    // further down.
    const Quaternion before = r.plane->transform().rotation();

    r.ctl->Move(0.0f, 2.5f, -3.0f, 1.0f, true);

    // Angles of the attitude (radians).
    EXPECT_NEAR(r.ctl->RollAngle(), 0.5235988f, 1e-5);
    // The bank makes the measured pitch smaller than the 10 degrees set: atan(tan 10° × cos 30°) =
    // 0.1515. Nose-up comes out negative.
    EXPECT_NEAR(r.ctl->PitchAngle(), -0.1515330f, 1e-5);
    // Clamped inputs; the roll input of exactly 0 was replaced by the auto-level one.
    EXPECT_NEAR(r.ctl->RollInput(), -0.1047198f, 1e-5);
    EXPECT_EQ(r.ctl->PitchInput(), 1.0f);
    EXPECT_EQ(r.ctl->YawInput(), -1.0f);
    EXPECT_EQ(r.ctl->ThrottleInput(), 1.0f);
    EXPECT_TRUE(r.ctl->AirBrakes());
    // The sine of the bank angle: sin 30° = 0.5.
    EXPECT_NEAR(r.ctl->m_BankedTurnAmount, 0.5f, 1e-5);
    // Forward speed and the throttle ramp: 1 × 0.02 s × 0.3 per second.
    EXPECT_NEAR(r.ctl->ForwardSpeed(), 49.93498f, 1e-3);
    EXPECT_NEAR(r.ctl->Throttle(), 0.006f, 1e-6);
    // Throttle times maximum power: 0.006 × 50 = 0.3.
    EXPECT_NEAR(r.ctl->EnginePower(), 0.3f, 1e-5);
    // Drag: (0.1 + |v| × 0.001) × 3 with the air brakes; angular drag 0.05 × forward speed.
    EXPECT_NEAR(r.body->drag(), 0.4507481f, 1e-5);
    EXPECT_NEAR(r.body->angularDrag(), 2.496749f, 1e-4);
    // Aerodynamic effect: the velocity bent towards the nose, the nose turned towards it.
    EXPECT_NEAR(r.ctl->m_AeroFactor, 0.9875256f, 1e-5);
    // The velocity moves towards nose × forward speed by the share 0.9875 × 49.935 × 0.02 × 0.02 =
    // 0.0197. The sideways part shows it most simply: 3 × (1 − 0.0197) = 2.941.
    expectNear(r.body->velocity(), {2.940826f, 4.092137f, 49.98375f}, 1e-3f);
    const Quaternion towards = Quaternion::lookRotation(r.body->velocity(), before * Vector3::up());
    // The turn is taken towards the velocity after it was bent, using the up direction from before
    // the turn. One 0.02 s step with an effect of 0.02 covers a share of 0.0004.
    const Quaternion expected = Quaternion::slerp(before, towards, 0.02f * 0.02f);
    const Quaternion after = r.plane->transform().rotation();
    EXPECT_NEAR(after.x, expected.x, 1e-6);
    EXPECT_NEAR(after.y, expected.y, 1e-6);
    EXPECT_NEAR(after.z, expected.z, 1e-6);
    EXPECT_NEAR(after.w, expected.w, 1e-6);
    // Engine force along the nose plus lift 49.93² × 0.002 × (1 − 49.93/300) × aero factor.
    expectNear(r.ctl->appliedForce(), {2.049847f, 3.585039f, -0.1144016f}, 1e-3f);
    expectNear(r.ctl->appliedTorque(), {43.93831f, -21.28191f, 8.996186f}, 2e-3f);
    // Altitude: the ray starts 10 below the aircraft, so 60.5 above the ground reads 50.5.
    EXPECT_NEAR(r.ctl->Altitude(), 50.5f, 1e-3);
    // The speed readout is twice the forward speed with the fraction cut off: 99.87 shows as 99.
    // The altitude is cut the same way, from 50.5 to 50.
    EXPECT_EQ(r.speed->text(), "99");
    EXPECT_EQ(r.alti->text(), "50");
}

// An ailing engine: its share scales the power the throttle asks for, and its push turns the
// nose as that much rudder would, on top of the pilot's own.
TEST(AeroplaneControllerTest, AnAilingEngineGivesLessPowerAndPushesTheNose) {
    struct Result {
        float power;
        Vector3 torque;
        float speed, aero;
    };
    // Every flight gets its own rig and a single Move, so the results differ only through the
    // three arguments.
    auto fly = [](float share, float push, float yaw) {
        FlightRig r;
        r.step();
        r.place({0, 60.5f, 0}, {0, 0, 0}, {0, 0, 50});
        r.ctl->powerShare = share;
        r.ctl->yawPush = push;
        r.ctl->Move(0.0f, 0.0f, yaw, 1.0f, false);
        return Result{r.ctl->EnginePower(), r.ctl->appliedTorque(), r.ctl->ForwardSpeed(),
                      r.ctl->m_AeroFactor};
    };
    const Result sound = fly(1.0f, 0.0f, 0.0f);
    const Result ailing = fly(0.5f, 0.3f, 0.0f);
    // The throttle ramp is the same in both flights, 0.006, so the power halves from 0.3 to 0.15.
    EXPECT_NEAR(ailing.power, sound.power * 0.5f, 1e-6);
    // The push is scaled like rudder input: 0.3 × 0.2 × 50 × 1 = 3 more torque about the vertical
    // axis.
    EXPECT_NEAR(ailing.torque.y - sound.torque.y, 0.3f * 0.2f * sound.speed * sound.aero, 1e-3);
    // Push and rudder are added before scaling, so -0.3 cancels +0.3 and the torque matches the
    // sound engine's.
    const Result heldOff = fly(0.5f, 0.3f, -0.3f);
    EXPECT_NEAR(heldOff.torque.y, sound.torque.y, 1e-4) << "opposite rudder holds it";
    EXPECT_EQ(fly(-1.0f, 0.0f, 0.0f).power, 0.0f) << "a share below nothing gives nothing";
}

TEST(AeroplaneControllerTest, AutoLevelActsOnlyOnInputsOfExactlyZero) {
    struct Case {
        float roll, pitch;
        float expectRoll, expectPitch;
    };
    // RollAngle 0.5236, PitchAngle -0.1515, banked-turn amount 0.5 (see the hand-computed case).
    for (Case c : {Case{0.0f, 0.0f, -0.1047198f, 0.0303066f - 0.125f}, Case{1e-7f, -1e-7f, 1e-7f, -1e-7f},
                   Case{-0.0f, 0.3f, -0.1047198f, 0.3f}}) {
        SCOPED_TRACE(c.roll);
        FlightRig r;
        r.step();
        r.place({0, 60.5f, 0}, {-10, 0, -30}, {3, 4, 50});
        r.ctl->Move(c.roll, c.pitch, 0, 0, false);
        EXPECT_NEAR(r.ctl->RollInput(), c.expectRoll, 1e-6);
        EXPECT_NEAR(r.ctl->PitchInput(), c.expectPitch, 1e-6);
    }
}

// With no velocity the aero factor is 0, which removes the control torques even though the stick
// is held over.
TEST(AeroplaneControllerTest, AtRestOnlyTheEngineForceActs) {
    FlightRig r;
    r.step();
    r.place({0, 60.5f, 0}, {0, 0, 0}, {0, 0, 0});
    // Three ramps of 0.006 give a throttle of 0.018. The applied force is that of the latest Move,
    // 0.018 × 50 = 0.9, and not a sum over the three.
    for (int i = 0; i < 3; ++i)
        r.ctl->Move(0.4f, 0.7f, 0.2f, 1.0f, false);
    EXPECT_EQ(r.ctl->m_AeroFactor, 0.0f);
    EXPECT_NEAR(r.ctl->Throttle(), 0.018f, 1e-6);
    expectNear(r.ctl->appliedForce(), {0, 0, 0.018f * 50.0f}, 1e-5f);
    expectNear(r.ctl->appliedTorque(), {0, 0, 0}, 1e-7f);
    EXPECT_EQ(r.speed->text(), "0");
}

TEST(AeroplaneControllerTest, FlyingBackwardsReadsZeroSpeedAndMakesNoLift) {
    FlightRig r;
    r.step();
    r.place({0, 60.5f, 0}, {0, 0, 0}, {0, 0, -40});
    r.ctl->Move(0, 0, 0, 0, false);
    // The speed along the nose is -40, which is held at 0; lift and the speed readout both work
    // from that value.
    EXPECT_EQ(r.ctl->ForwardSpeed(), 0.0f);
    EXPECT_EQ(r.speed->text(), "0");
    EXPECT_NEAR(r.ctl->m_AeroFactor, 1.0f, 1e-6); // straight backwards still lines up with the axis
    expectNear(r.ctl->appliedForce(), {0, 0, 0}, 1e-6f);
}

TEST(AeroplaneControllerTest, ZeroLiftSpeedBoundsTheLift) {
    struct Case {
        float zeroLiftSpeed;
        float speed;
        float lift;
    };
    // Level flight straight along the nose: aero factor 1, lift straight up.
    for (Case c : {Case{300, 60, 60 * 60 * 0.002f * 0.8f}, Case{1000, 60, 60 * 60 * 0.002f * 0.94f},
                   Case{300, 300, 0.0f}, Case{300, 320, 0.0f}, Case{0, 60, 0.0f}}) {
        SCOPED_TRACE(c.zeroLiftSpeed);
        FlightRig r;
        r.step();
        r.ctl->m_ZeroLiftSpeed = c.zeroLiftSpeed;
        r.place({0, 60.5f, 0}, {0, 0, 0}, {0, 0, c.speed});
        r.ctl->Move(0, 0, 0, -1, false);
        EXPECT_NEAR(r.ctl->appliedForce().y, c.lift, 1e-3);
    }
}

TEST(AeroplaneControllerTest, ThrottleRampsWithinItsRangeAndWindsDownWhenImmobilised) {
    FlightRig r;
    r.step();
    r.place({0, 60.5f, 0}, {0, 0, 0}, {0, 0, 0});
    // At 0.006 per Move the ramp needs about 167 calls to reach 1, so 500 calls also show that it
    // stops there.
    for (int i = 0; i < 500; ++i)
        r.ctl->Move(0, 0, 0, 3.0f, false); // clamped to 1, ramps to 1
    EXPECT_EQ(r.ctl->Throttle(), 1.0f);
    EXPECT_EQ(r.ctl->EnginePower(), 50.0f);

    std::vector<std::string> lines;
    auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    r.ctl->Immobilize();
    r.ctl->Move(0, 0, 0, 1.0f, false); // the pilot's full throttle is overridden
    // The override puts in -0.5, so one Move takes off 0.5 × 0.006 = 0.003 and leaves 0.997.
    EXPECT_NEAR(r.ctl->Throttle(), 1.0f - 0.5f * 0.02f * 0.3f, 1e-6);
    EXPECT_EQ(r.ctl->ThrottleInput(), -0.5f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Throttle up auto");
    r.ctl->Reset();
    r.ctl->Move(0, 0, 0, -1.0f, false); // the pilot has it again
    Log::setSink(old);
    // Still one line: the message belongs to the override, which Reset has ended.
    EXPECT_EQ(lines.size(), 1u);
    // The pilot's -1 takes a full 0.006 on top of the earlier 0.003, leaving 0.991.
    EXPECT_NEAR(r.ctl->Throttle(), 1.0f - 0.5f * 0.02f * 0.3f - 0.02f * 0.3f, 1e-6);
    // About 166 more calls use that up; the rest show that the throttle does not go below 0.
    for (int i = 0; i < 500; ++i)
        r.ctl->Move(0, 0, 0, -1.0f, false);
    EXPECT_EQ(r.ctl->Throttle(), 0.0f);
}

TEST(AeroplaneControllerTest, AltitudeFallsBackToTheWorldHeightOverNoCollider) {
    FlightRig r(false);
    r.step();
    r.place({0, 73.9f, 0}, {0, 0, 0}, {0, 0, 10});
    r.ctl->Move(0, 0, 0, 0, false);
    // The height is the aircraft's own y of 73.9; the 10 units lost when the ray finds ground are
    // not taken off here.
    EXPECT_NEAR(r.ctl->Altitude(), 73.9f, 1e-4);
    EXPECT_EQ(r.alti->text(), "73");
    EXPECT_EQ(r.speed->text(), "20");
}

TEST(AeroplaneControllerTest, StartResetsClassWideStateAndPrepares) {
    struct Case {
        int mode;
        bool career, race, rescue;
    };
    // Mode 1 picks the race manager, mode 2 the rescue manager and mode 5 neither. Both managers
    // exist in every case, so the choice must come from the stored mode and not from which objects
    // are found.
    for (Case c : {Case{1, false, true, false}, Case{2, false, false, true}, Case{5, false, false, false}}) {
        SCOPED_TRACE(c.mode);
        FlightRig r;
        Prefs::setInt("modedb", c.mode);
        auto& m2 = GameObject::create("Race").addComponent<manager2>();
        auto& m3 = GameObject::create("Rescue").addComponent<manager3>();
        // Both managers get buttons, so that the check can also see the unchosen pair left alone.
        m2.gearupobjM2 = &GameObject::create("Up2");
        m2.geardownobjM2 = &GameObject::create("Down2");
        m3.gearupobjM3 = &GameObject::create("Up3");
        m3.geardownobjM3 = &GameObject::create("Down3");
        // The static fields are given wrong values first, as an earlier scene could leave them, so
        // that the reset can be seen.
        AeroplaneController::once = true;
        newtrafficrace::carSpeed = 1;
        DemoController::a = true;
        manager2::Counter = 9;
        r.plane->transform().setRotation(Quaternion::euler(0, 123, 0));
        // The wheel sits two levels below the aircraft, so the search for wheels has to go deeper
        // than direct children.
        auto& gearLeg = GameObject::create("GearLeg", r.plane);
        auto& wheel = GameObject::create("Wheel", &gearLeg).addComponent<WheelCollider>();
        r.step();

        EXPECT_FALSE(AeroplaneController::once);
        EXPECT_FLOAT_EQ(newtrafficrace::carSpeed, 300.2f);
        EXPECT_EQ(AeroplaneController::instance.get(), r.ctl);
        EXPECT_FALSE(DemoController::a);
        EXPECT_EQ(manager2::Counter, 0);
        EXPECT_EQ(bool(r.ctl->ManagerOBJ2), c.race);
        EXPECT_EQ(bool(r.ctl->ManagerOBJ3), c.rescue);
        // Empty in all three cases, as none of them is a career mode.
        EXPECT_FALSE(bool(r.ctl->ManagerOBJ));
        // The heading at start-up is remembered; it is the one held during the ground phase.
        EXPECT_NEAR(r.ctl->RotateValue, 123.0f, 1e-3);
        EXPECT_EQ(r.ctl->Speedtxt.get(), &r.speed->gameObject());
        EXPECT_EQ(r.ctl->ALtitudetxt.get(), &r.alti->gameObject());
        EXPECT_EQ(r.ctl->PowerSlider.get(), r.power);
        EXPECT_EQ(r.ctl->m_Rigidbody.get(), r.body);
        // The original drags are noted at start-up, because Move overwrites the body's drag and
        // angular drag with values worked out from them.
        EXPECT_FLOAT_EQ(r.ctl->m_OriginalDrag, 0.1f);
        EXPECT_FLOAT_EQ(r.ctl->m_OriginalAngularDrag, 0.05f);
        EXPECT_FLOAT_EQ(wheel.motorTorque(), 0.18f);
        // The mode's gear buttons are taken and hidden; the other mode's stay.
        EXPECT_EQ(m2.gearupobjM2->activeSelf(), !c.race);
        EXPECT_EQ(m2.geardownobjM2->activeSelf(), !c.race);
        EXPECT_EQ(m3.gearupobjM3->activeSelf(), !c.rescue);
        if (c.race) {
            EXPECT_EQ(r.ctl->gearupobj.get(), m2.gearupobjM2.get());
        }
    }
}

TEST(AeroplaneControllerTest, GroundPhaseReleasesTheTakeOffAtSeventy) {
    FlightRig r;
    // Frozen beforehand, so that the first step can be seen to lift the constraint.
    r.body->setConstraints(RigidbodyConstraints::FreezeRotation);
    r.step();
    EXPECT_EQ(r.body->constraints(), RigidbodyConstraints::None);
    EXPECT_TRUE(r.ctl->GiveRot);
    EXPECT_EQ(r.ctl->m_ZeroLiftSpeed, 300.0f);

    // 69.9 and 70.5 lie on either side of the release speed. Each time Move takes in the new
    // velocity, and the step after it shows whether the ground phase has let go of the heading and
    // raised the zero-lift speed from 300 to 1000.
    r.place({0, 60.5f, 0}, {0, 0, 0}, {0, 0, 69.9f});
    r.ctl->Move(0, 0, 0, 0, false);
    r.step();
    EXPECT_TRUE(r.ctl->GiveRot);
    r.place({0, 60.5f, 0}, {0, 0, 0}, {0, 0, 70.5f});
    r.ctl->Move(0, 0, 0, 0, false);
    r.step();
    EXPECT_FALSE(r.ctl->GiveRot);
    EXPECT_EQ(r.ctl->m_ZeroLiftSpeed, 1000.0f);
    EXPECT_TRUE(r.ctl->onGround); // only the take-off volume ends the ground phase
}

TEST(AeroplaneControllerTest, HeadingIsHeldWhileGiveRotIsSet) {
    FlightRig r;
    // Set before the first step, so 40 becomes the held heading.
    r.plane->transform().setRotation(Quaternion::euler(0, 40, 0));
    r.step();
    // All three angles are changed, yet the step puts back just the heading: 55 returns to 40,
    // while the 5 of pitch and 3 of roll remain.
    r.plane->transform().setRotation(Quaternion::euler(5, 55, 3));
    r.step();
    Vector3 e = r.plane->transform().localEulerAngles();
    EXPECT_NEAR(e.y, 40.0f, 1e-2);
    EXPECT_NEAR(e.x, 5.0f, 1e-2);
    EXPECT_NEAR(e.z, 3.0f, 1e-2);

    // With the flag off, the new heading of 70 must survive a step.
    r.ctl->GiveRot = false;
    r.plane->transform().setRotation(Quaternion::euler(0, 70, 0));
    r.step();
    EXPECT_NEAR(r.plane->transform().localEulerAngles().y, 70.0f, 1e-2);
}

// The controller compares the new whole number with the last one it wrote, not with what the text
// shows, and skips the write when they are equal.
TEST(AeroplaneControllerTest, ReadoutsAreRewrittenOnlyWhenTheirWholeNumberChanges) {
    FlightRig r;
    r.step();
    r.place({0, 60.5f, 0}, {0, 0, 0}, {0, 0, 20.2f});
    r.ctl->Move(0, 0, 0, 0, false);
    EXPECT_EQ(r.speed->text(), "40");
    // A text the controller would not write itself, so any rewrite becomes visible.
    r.speed->setText("changed elsewhere");
    // Twice 20.3 is 40.6, which is cut to 40 as before, so the foreign text stays. The 21.0
    // further down gives 42 and forces a write.
    r.place({0, 60.5f, 0}, {0, 0, 0}, {0, 0, 20.3f}); // still 40
    r.ctl->Move(0, 0, 0, 0, false);
    EXPECT_EQ(r.speed->text(), "changed elsewhere");
    r.place({0, 60.5f, 0}, {0, 0, 0}, {0, 0, 21.0f});
    r.ctl->Move(0, 0, 0, 0, false);
    EXPECT_EQ(r.speed->text(), "42");
}
