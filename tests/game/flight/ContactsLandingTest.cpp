/*
 * Tests how the aircraft lands: what counts as a touchdown, when the roll-out ends the level and
 * how the runway brakes. A test puts a slab or mesh under the aircraft, or sets the manager's
 * flags by hand, while the pilot rewrites the forward speed before each Move. Once the aircraft
 * has landed and is slow enough, CallOnce turns false and the body kinematic, and the level
 * completes about two seconds later. Tests therefore step a few frames for the contact, change the
 * speed, then advance past the wait.
 */
#include "ContactsScene.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"

using namespace engine;

namespace {

class ContactsLanding : public ContactsScene {
  protected:
    void SetUp() override {
        ContactsScene::SetUp();
        auto& sound = GameObject::create("LandingSound").addComponent<AudioSource>();
        sound.setPlayOnAwake(false);
        // The clip lasts one second (44100 samples at 44100 Hz), so it is still playing when a
        // test looks three steps, or 0.06 s, after the slab is placed.
        sound.setClip(shortClip());
        mgr->HitRun = &sound;
        body->setUseGravity(true);
        // Only the speed along z is held: the pilot keeps the vertical velocity, so gravity can
        // still press the aircraft onto the runway.
        pilot->holdSpeed = true;
        pilot->forwardSpeed = 5.0f;
        ctrl->GiveRot = false; // this aircraft has flown: its next contact is a touchdown
    }

    void rollAt(float speed, int frames = 2) {
        pilot->forwardSpeed = speed;
        step(frames);
    }
};

} // namespace

TEST_F(ContactsLanding, RunwayTouchdownCountsOnceAndTheLevelCompletesWhenRolledOut) {
    block("LandingRunWay");
    step(3);
    EXPECT_TRUE(mgr->islanded);
    EXPECT_TRUE(mgr->InArea); // the first runway contact also counts as the spot
    EXPECT_TRUE(mgr->HitRun->isPlaying());
    EXPECT_EQ(device->vibrationCount(), 1);
    EXPECT_FALSE(ctrl->landingsoundonce);
    EXPECT_TRUE(ctrl->isInvoking("decplanelanding"));

    rollAt(1.5f);
    EXPECT_TRUE(ctrl->CallOnce);
    EXPECT_FALSE(body->isKinematic());
    rollAt(0.9f);
    EXPECT_FALSE(ctrl->CallOnce);
    EXPECT_TRUE(body->isKinematic());
    // Brackets the two-second wait: up to 0.04 s have run in rollAt, so this looks at no more than
    // 1.84 s and the next check at 2.1 s or later.
    advance(1.8);
    EXPECT_FALSE(completed());
    advance(0.3);
    EXPECT_TRUE(completed());
    EXPECT_EQ(completions(), 1);
}

TEST_F(ContactsLanding, TheRunwayItStartsOnIsNoTouchdownUntilTheTakeOffRunIsOver) {
    const Vector3 start = body->position();
    // Puts back the state of an aircraft that has not flown, which the fixture cleared; with it,
    // runway contact is not a touchdown.
    ctrl->GiveRot = true;
    pilot->forwardSpeed = 0.0f;
    block("LandingRunWay");
    step(3);
    EXPECT_FALSE(mgr->islanded);
    EXPECT_FALSE(ctrl->isInvoking("decplanelanding"));
    EXPECT_EQ(device->vibrationCount(), 0);
    EXPECT_TRUE(ctrl->landingsoundonce);
    advance(3);
    EXPECT_TRUE(ctrl->CallOnce); // resting on it ends nothing

    rollAt(75.0f, 2); // the take-off run lets go of the heading at 70
    ASSERT_FALSE(ctrl->GiveRot);
    // Set directly, not with rollAt, so no step runs before the lift. At 0.5 the aircraft is
    // already slow enough to stop when it comes down.
    pilot->forwardSpeed = 0.5f;
    body->setUseGravity(false);
    liftOff();
    body->setPosition(start);
    body->setUseGravity(true);
    step(3);
    EXPECT_EQ(device->vibrationCount(), 1);
    EXPECT_FALSE(ctrl->CallOnce);
}

TEST_F(ContactsLanding, BouncingOffTheRunwayDelaysCompletionUntilTheNextTouchdown) {
    const Vector3 start = body->position();
    block("LandingRunWay");
    step(3);
    ASSERT_TRUE(mgr->islanded);

    body->setUseGravity(false);
    liftOff();
    EXPECT_FALSE(mgr->islanded);
    rollAt(0.5f, 10); // slow, but in the air
    EXPECT_TRUE(ctrl->CallOnce);

    body->setPosition(start);
    body->setUseGravity(true);
    step(3);
    EXPECT_EQ(device->vibrationCount(), 1); // the touchdown sound and buzz come once
    EXPECT_FALSE(ctrl->CallOnce);           // touched down again and already slow
    advance(2.1);
    EXPECT_TRUE(completed());
}

TEST_F(ContactsLanding, TouchingTheSpotLandsThereEveryTimeButSoundsOnce) {
    GameObject& spot = block("Untagged", "Spot");
    step(3);
    EXPECT_TRUE(mgr->islanded);
    EXPECT_TRUE(mgr->InArea);
    EXPECT_TRUE(logged("LANDED1"));
    EXPECT_EQ(device->vibrationCount(), 1);

    body->setUseGravity(false);
    liftOff();
    mgr->islanded = mgr->InArea = false;
    log.clear();
    logLevels.clear();
    // Undoes the 0.95 that block() put between the aircraft and the slab, so they overlap again
    // just as they did at first.
    body->setPosition(spot.transform().position() + Vector3(0, 0.95f, 0));
    body->setUseGravity(true);
    step(3);
    EXPECT_TRUE(mgr->InArea);
    EXPECT_FALSE(logged("LANDED1"));
    EXPECT_EQ(device->vibrationCount(), 1);
}

TEST_F(ContactsLanding, LandingStopRuleByLevelKind) {
    enum Outcome { Nothing, Completes, FailsAtOnce };
    struct Row {
        bool spot, islanded, inArea;
        float speed;
        Outcome outcome;
    };
    // Without a spot, a landed aircraft completes at a speed of 1.0 or less: 1.01 does nothing.
    // With a spot it must be almost still, so 0.5 does nothing but 0.04 counts, and then being
    // outside the area fails the level. Not having landed does nothing in either kind.
    const Row rows[] = {
        {false, false, false, 0.0f, Nothing},  {false, true, false, 1.01f, Nothing},
        {false, true, false, 1.0f, Completes}, {false, true, true, 0.0f, Completes},
        {true, true, true, 0.5f, Nothing},     {true, true, true, 0.0f, Completes},
        {true, true, true, 0.04f, Completes},  {true, true, false, 0.0f, FailsAtOnce},
        {true, false, true, 0.0f, Nothing},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "spot " << r.spot << " landed " << r.islanded << " in area "
                                        << r.inArea << " speed " << r.speed);
        // The framework has already run SetUp once and will run TearDown after the loop, so each
        // row starts with the teardown to keep the pairs matched.
        TearDown();
        SetUp();
        body->setUseGravity(false);
        mgr->SpotLanding = r.spot;
        mgr->islanded = r.islanded;
        mgr->InArea = r.inArea;
        rollAt(r.speed);
        EXPECT_EQ(failed(), r.outcome == FailsAtOnce);
        EXPECT_EQ(body->isKinematic(), r.outcome != Nothing);
        EXPECT_EQ(ctrl->CallOnce, r.outcome == Nothing);
        advance(2.1);
        EXPECT_EQ(completed(), r.outcome == Completes);
        EXPECT_LE(completions(), 1);
    }
}

TEST_F(ContactsLanding, OtherModesCompleteThroughTheirOwnManager) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        TearDown();
        SetUp();
        body->setUseGravity(false);
        // Must follow SetUp, which sets the mode back to 0.
        Keys::setmodedb(mode);
        auto& levelObj = GameObject::create("ModeLevel");
        levelObj.setActive(false);
        if (mode == 1) {
            auto& m = levelObj.addComponent<manager2>();
            m.islanded = true;
            ctrl->ManagerOBJ2 = &m;
        } else {
            auto& m = levelObj.addComponent<manager3>();
            m.islanded = true;
            ctrl->ManagerOBJ3 = &m;
        }
        rollAt(0.0f);
        EXPECT_TRUE(ctrl->isInvoking(mode == 1 ? "CompleteLevel2" : "CompleteLevel3"));
        EXPECT_FALSE(ctrl->isInvoking("CompleteLevel"));
    }
}

TEST_F(ContactsLanding, FiveSecondsAfterTouchdownTheRunwayBrakesWithAMaterialOfItsOwn) {
    auto shared = std::make_shared<PhysicsMaterial>();
    shared->dynamicFriction = shared->staticFriction = 0.1f;
    GameObject& runway = GameObject::create("Runway");
    runway.setTag("LandingRunWay");
    // The mesh is flat, so -0.45 puts its surface where block() has its top: -0.95 plus half the
    // height of 1.
    runway.transform().setPosition(plane->transform().position() + Vector3(0, -0.45f, 0));
    auto& mesh = runway.addComponent<MeshCollider>();
    mesh.setMesh({{-20, 0, -200}, {20, 0, -200}, {20, 0, 200}, {-20, 0, 200}}, {0, 1, 2, 0, 2, 3});
    mesh.setSharedMaterial(shared);
    auto& elsewhere = GameObject::create("Hill").addComponent<BoxCollider>();
    elsewhere.transform().setPosition({0, -500, 0});
    elsewhere.setSharedMaterial(shared);

    step(3);
    ASSERT_TRUE(mgr->islanded);
    // With the three steps before it this makes 4.56 s, short of the five; the next advance brings
    // it to 5.16 s.
    advance(4.5);
    EXPECT_FALSE(ctrl->boolreducspeed);
    EXPECT_EQ(mesh.sharedMaterial(), shared);
    advance(0.6);
    EXPECT_TRUE(ctrl->boolreducspeed);
    ASSERT_TRUE(mesh.sharedMaterial());
    EXPECT_NE(mesh.sharedMaterial(), shared);
    EXPECT_FLOAT_EQ(mesh.sharedMaterial()->dynamicFriction, 0.5f);
    EXPECT_FLOAT_EQ(mesh.sharedMaterial()->staticFriction, 0.5f);
    EXPECT_EQ(mesh.sharedMaterial()->frictionCombine, PhysicsMaterialCombine::Maximum);
    EXPECT_FLOAT_EQ(shared->dynamicFriction, 0.1f); // the hill keeps its grip
    EXPECT_FLOAT_EQ(body->drag(), 2.0f);

    auto own = mesh.sharedMaterial();
    step(5);
    EXPECT_EQ(mesh.sharedMaterial(), own); // made once, not every step
}

// The landing is done when the aircraft stops: a countdown still running in the two seconds
// before the window would turn a landing made in time into a time-out.
TEST_F(ContactsLanding, TheCountdownStopsAtTheLandingStop) {
    mgr->Timer = true;
    mgr->TimerValue = 1.0f;
    block("LandingRunWay");
    step(3);
    rollAt(2.0f);
    EXPECT_FALSE(mgr->TimeStopper);
    rollAt(0.9f);
    EXPECT_TRUE(mgr->TimeStopper);
}
