/*
 * Checks how axis and button values written to the two input classes reach the aeroplane
 * controller as roll, pitch, yaw, throttle and brake inputs. Values are set before a physics step,
 * because the control component reads them and hands them over inside one. A roll or pitch
 * deflection is a wanted angle, and what arrives is that angle minus the measured one, limited to
 * the range -1 to 1. The stored scheme number picks the source of roll and pitch but leaves the
 * other inputs alone.
 */
#include <gtest/gtest.h>

#include "FlightRig.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/Prefs.h"
#include "game/flight/AeroplaneUserControl4Axis.h"

using namespace engine;

namespace {

constexpr float kFullStick = 80.0f * engine::Mathf::Deg2Rad; // 1.396 rad asked for by a full deflection

// A held aircraft (kinematic, so its attitude stays as placed) with the pilot input on.
struct PilotRig : FlightRig {
    AeroplaneUserControl4Axis* input;
    explicit PilotRig(const Vector3& eulerDeg) {
        body->setIsKinematic(true);
        plane->transform().setRotation(Quaternion::euler(eulerDeg));
        input = &plane->addComponent<AeroplaneUserControl4Axis>();
    }
};

} // namespace

TEST(AeroplaneUserControl4AxisTest, ACentredStickAsksForLevelFlight) {
    PilotRig r({0, 0, -30}); // banked 30°: RollAngle 0.52
    r.step();                // the first step measures the attitude
    // The second step works from the angle the first one measured: wanted roll 0 minus 0.5236
    // gives the -0.5236 checked below.
    r.step();
    EXPECT_NEAR(r.ctl->RollAngle(), 0.5236f, 1e-4);
    EXPECT_NEAR(r.ctl->RollInput(), -0.5236f, 1e-4);
    EXPECT_NEAR(r.input->roll, -0.5236f, 1e-4);
}

TEST(AeroplaneUserControl4AxisTest, StickPositionsBecomeClampedAttitudeErrors) {
    struct Case {
        float horizontal, vertical;
        float expectRoll, expectPitch;
    };
    // Full deflection asks for 1.396 rad, which is cut to 1. Half asks for 0.698 and a quarter for
    // 0.349, which pass unchanged because the aircraft is level and the measured angles are 0.
    for (Case c : {Case{1.0f, -1.0f, 1.0f, -1.0f}, Case{0.5f, 0.25f, 0.5f * kFullStick, 0.25f * kFullStick},
                   Case{-0.2f, 0.0f, -0.2f * kFullStick, 0.0f}}) {
        SCOPED_TRACE(c.horizontal);
        PilotRig r({0, 0, 0});
        OnScreenAxes::setAxis("Horizontal1", c.horizontal);
        OnScreenAxes::setAxis("Vertical1", c.vertical);
        r.step();
        r.step();
        EXPECT_NEAR(r.ctl->RollInput(), c.expectRoll, 1e-5);
        EXPECT_NEAR(r.ctl->PitchInput(), c.expectPitch, 1e-5);
    }
}

TEST(AeroplaneUserControl4AxisTest, YawThrottleAndAirBrakesComeFromTheVirtualInputInEveryScheme) {
    // 7 is outside the schemes 0 to 2 used by the switching test, so yaw, throttle and brakes must
    // not depend on the stored number being a known one.
    for (int scheme : {0, 1, 2, 7}) {
        SCOPED_TRACE(scheme);
        PilotRig r({0, 0, 0});
        Prefs::setInt("joysticktiltcontrol", scheme);
        // The same axis name holds -0.4 here and 0.9 in the on-screen class, so a yaw read from
        // the wrong class would show.
        VirtualInput::setAxis("Horizontal1", -0.4f);
        VirtualInput::setAxis("Vertical", 0.8f);
        VirtualInput::setButton("Fire1", true);
        OnScreenAxes::setAxis("Horizontal1", 0.9f); // roll source of schemes 0 and 1 only
        r.step();
        EXPECT_FLOAT_EQ(r.ctl->YawInput(), -0.4f);
        EXPECT_FLOAT_EQ(r.ctl->ThrottleInput(), 0.8f);
        EXPECT_TRUE(r.ctl->AirBrakes());
        EXPECT_FLOAT_EQ(r.input->m_Yaw, -0.4f);
    }
}

TEST(AeroplaneUserControl4AxisTest, ASchemeSwitchInsideTheLevelSteersFromTheNextPhysicsStep) {
    PilotRig r({0, 0, 0});
    OnScreenAxes::setAxis("Horizontal1", 0.5f);
    OnScreenAxes::setAxis("Vertical1", 0.1f);
    VirtualInput::setAxis("Mouse X", -0.25f);
    VirtualInput::setAxis("Mouse Y", 0.3f);
    Prefs::setInt("joysticktiltcontrol", 0);
    r.step();
    EXPECT_NEAR(r.ctl->RollInput(), 0.5f * kFullStick, 1e-5);

    // The rig is kept across the switches, so the stored number has to be read again in each step.
    // A value cached at start would leave roll at 0.698 instead of -0.349.
    Prefs::setInt("joysticktiltcontrol", 2); // the tilt button in the level
    r.step();
    EXPECT_NEAR(r.ctl->RollInput(), -0.25f * kFullStick, 1e-5);
    EXPECT_NEAR(r.ctl->PitchInput(), 0.3f * kFullStick, 1e-5);

    Prefs::setInt("joysticktiltcontrol", 1);
    r.step();
    EXPECT_NEAR(r.ctl->RollInput(), 0.5f * kFullStick, 1e-5);
    EXPECT_NEAR(r.ctl->PitchInput(), 0.1f * kFullStick, 1e-5);
}

TEST(AeroplaneUserControl4AxisTest, ADisabledInputDoesNotFly) {
    PilotRig r({0, 0, 0});
    r.input->enabled = false;
    VirtualInput::setAxis("Vertical", 1.0f);
    for (int i = 0; i < 10; ++i)
        r.step();
    EXPECT_EQ(r.ctl->Throttle(), 0.0f);
    r.input->enabled = true;
    // The throttle itself ramps towards its input, so one step after enabling it is only expected
    // to have left zero.
    r.step();
    EXPECT_GT(r.ctl->Throttle(), 0.0f);
}
