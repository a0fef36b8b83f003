/*
 * Runs the animated and audible parts of an aircraft through idle, hand-over to the pilot and full
 * throttle, then checks the fly button's controller on its own. In the first test simulated time
 * drives everything: the pilot input starts disabled, the propeller component enables it, and the
 * throttle then ramps up while propeller, sound, exhaust and rudder follow. The checks are
 * therefore placed just before and well after those moments. The second test uses a bare runtime
 * with objects the controller has to find for itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlightRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/flight/ControlSurfaceAnimator.h"
#include "game/flight/EngineSound.h"
#include "game/flight/JetExhaust.h"
#include "game/flight/PropellerAnimator.h"
#include "game/flight/flyingController.h"

using namespace engine;

namespace {

// The aircraft kit on a held aircraft whose pilot opens the throttle fully.
struct KitRig : FlightRig {
    PropellerAnimator* prop;
    EngineSound* sound;
    ControlSurfaceAnimator* surfaces;
    JetExhaust* jet;
    GameObject* blade;
    GameObject* aileron;
    GameObject* rudder;
    GameObject* flame;
    KitRig() {
        body->setIsKinematic(true);
        auto& input = plane->addComponent<AeroplaneUserControl4Axis>();
        // Starts off so that enabling it is left to the propeller component. Enabling it here
        // would skip the idle phase that the first checks measure.
        input.enabled = false;
        blade = &GameObject::create("Propeller", plane);
        prop = &plane->addComponent<PropellerAnimator>();
        prop->propeller = blade;
        sound = &plane->addComponent<EngineSound>();
        aileron = &GameObject::create("Aileron", plane);
        rudder = &GameObject::create("Rudder", plane);
        surfaces = &plane->addComponent<ControlSurfaceAnimator>();
        // Each entry's angle is the most the surface may swing: 20 degrees for the aileron, 25 for
        // the rudder.
        surfaces->surfaces.push_back(
            {aileron, ControlSurfaceAnimator::SurfaceType::Aileron, 20.0f, {}, 0.0f});
        surfaces->surfaces.push_back({rudder, ControlSurfaceAnimator::SurfaceType::Rudder, 25.0f, {}, 0.0f});
        flame = &GameObject::create("Flame", plane);
        jet = &plane->addComponent<JetExhaust>();
        jet->flames.push_back(flame);
        // Both axes are held at full from the start, so idle readings during the first second show
        // that nothing acts on them before the hand-over.
        VirtualInput::setAxis("Vertical", 1.0f);
        VirtualInput::setAxis("Horizontal1", 1.0f);
    }
};

} // namespace

TEST(AircraftKitTest, PartsFollowThrottleAndInputsOnceThePilotHasTheAircraft) {
    KitRig r;
    r.rt.advanceSeconds(1.0, 0.02);
    // Engine idling, no input yet: slow propeller, low hum, short flame, surfaces at rest.
    EXPECT_NEAR(r.prop->rpm(), r.prop->maxRpm * r.prop->idleFraction, 1.0f);
    // Stops the test here if there is no source, since the next lines dereference it.
    ASSERT_TRUE(r.sound->source());
    EXPECT_TRUE(r.sound->source()->loop());
    EXPECT_NEAR(r.sound->source()->pitch(), r.sound->lowPitch, 1e-4);
    EXPECT_NEAR(r.jet->length(), r.jet->minLength, 1e-4);
    EXPECT_NEAR(Mathf::deltaAngle(0, r.rudder->transform().localEulerAngles().y), 0.0f, 1e-3);

    // Brings the clock to 1.0 + 2.2 = 3.2 s, just past the hand-over.
    r.rt.advanceSeconds(2.2, 0.02); // the propeller component hands over at 3 s
    ASSERT_TRUE(r.plane->getComponent<AeroplaneUserControl4Axis>()->enabled);
    // The ramp needs at most 3.4 of these 5 seconds, which leaves about 1.6 s for the parts to
    // reach their end values.
    r.rt.advanceSeconds(5.0, 0.02); // the throttle ramps to 1 within 3.4 s
    EXPECT_EQ(r.ctl->Throttle(), 1.0f);
    EXPECT_NEAR(r.prop->rpm(), r.prop->maxRpm, 1.0f);
    EXPECT_NEAR(r.sound->source()->pitch(), r.sound->highPitch, 1e-3);
    EXPECT_NEAR(r.jet->length(), r.jet->maxLength, 1e-4);
    EXPECT_NEAR(r.flame->transform().localScale().z, r.jet->maxLength, 1e-4);
    // Full right rudder: the rudder swings by its whole amount (to the left, as it steers right).
    EXPECT_NEAR(Mathf::deltaAngle(0, r.rudder->transform().localEulerAngles().y), -25.0f, 0.5f);

    // The propeller turns: its angle changes from one frame to the next.
    const float a0 = r.blade->transform().localEulerAngles().z;
    // The signed difference is taken by the shortest way round, so passing 360 degrees does not
    // upset the check, and either direction of spin is accepted.
    r.rt.runFrame(0.02);
    EXPECT_GT(std::fabs(Mathf::deltaAngle(a0, r.blade->transform().localEulerAngles().z)), 1.0f);
}

TEST(AircraftKitTest, TheFlyButtonHidesTwoSecondsAfterItIsPressedAndFindsTheLevelsObjectsAtThree) {
    Runtime rt;
    auto& player = GameObject::create("Plane");
    player.setTag("Player");
    auto& body = player.addComponent<Rigidbody>();
    GameObject::create("Wings");
    auto& ui = GameObject::create("CarTiltControls");
    auto& pause = GameObject::create("Pause", &ui);
    auto& fly = GameObject::create("FlyButton");
    auto& ctl = GameObject::create("FlyController").addComponent<flyingController>();
    // Only the button is handed over. The body, pause button and wings checked later must be found
    // by the controller among the objects created above.
    ctl.BtnFly = &fly;
    rt.runFrame(0.02);
    ctl.flypressed();
    // The checks bracket the delays: 1.9 s after the press the button is still shown, at 2.1 s it
    // is hidden, and at 3.1 s the references are filled.
    rt.advanceSeconds(1.9, 0.02);
    EXPECT_TRUE(fly.activeSelf());
    EXPECT_FALSE(ctl.rb);
    rt.advanceSeconds(0.2, 0.02);
    EXPECT_FALSE(fly.activeSelf());
    rt.advanceSeconds(1.0, 0.02);
    EXPECT_EQ(ctl.rb.get(), &body);
    EXPECT_EQ(ctl.Btnpause.get(), &pause);
    EXPECT_TRUE(ctl.wings);

    std::vector<std::string> lines;
    // The sink captures the local vector by reference, so the old sink must be put back before the
    // vector goes out of scope. Each view is copied into a string that owns its text.
    auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    ctl.ChangingSpeed();
    Log::setSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "here actually speed getting high");
}
