/*
 * Drives the aircraft into solid blocks and checks what a crash does at once and what it does
 * later. The explosion, sound, vibration and crash count come with the contact, while the failure
 * follows through a call delayed by two seconds. That call asks whether the level's outcome is
 * still open, so a crash after completion explodes but does not fail. Tests with several rows
 * rebuild the whole scene for each one, since a crash leaves the aircraft inactive and its
 * counters changed.
 */
#include "ContactsScene.h"
#include "engine/ui/Button.h"
#include "game/traffic/DemoController.h"

using namespace engine;

namespace {

class ContactsCrash : public ContactsScene {
  protected:
    Button* skip = nullptr;

    void SetUp() override {
        ContactsScene::SetUp();
        auto& skipObject = GameObject::create("Skip");
        skip = &skipObject.addComponent<Button>();
        ctrl->skipbotn = &skipObject;
        plane->transform().setPosition({3, 40, 7});
        // Lets the scene run one step at the new position before a test puts a block in the way.
        step();
    }
};

} // namespace

TEST_F(ContactsCrash, ObstacleExplodesHidesTheAircraftAndFailsTwoSecondsLater) {
    block("Hurdles");
    step();
    EXPECT_FALSE(plane->activeSelf());
    EXPECT_EQ(explosions, 1);
    ASSERT_TRUE(lastExplosion);
    EXPECT_NEAR(Vector3::distance(lastExplosion->transform().position(), {3, 40, 7}), 0.0f, 0.2f);
    EXPECT_EQ(lastExplosion->transform().rotation(), Quaternion::identity());
    EXPECT_TRUE(ctrl->Explosionsound->isPlaying());
    EXPECT_TRUE(logged("fgg"));
    EXPECT_TRUE(logged("hURDLEcrash"));
    EXPECT_TRUE(logged("ExplosionClone1"));
    // Diagnostic lines, not a player's business: written at debug level.
    for (const char* line : {"fgg", "hURDLEcrash", "ExplosionClone1"})
        EXPECT_EQ(levelOf(line), engine::LogLevel::Debug) << line;
    EXPECT_EQ(device->vibrationCount(), 1);
    EXPECT_EQ(Keys::respawnvalue(), 1);

    advance(1.9);
    // 1.9 s and then 2.1 s after the crash lie on either side of the two-second delay.
    EXPECT_FALSE(failed());
    advance(0.2);
    EXPECT_TRUE(failed()); // the delayed call ran although the aircraft is inactive
}

TEST_F(ContactsCrash, SkipButtonIsOfferedFromTheThirdCrashOn) {
    struct Row {
        int before;
        bool offered;
        const char* logLine;
    };
    // The count is raised before it is compared: 1 stored becomes 2 and offers nothing, 2 becomes
    // 3 and offers the button. The row with 6 shows that the offer stays on after the third crash.
    for (const Row r : {Row{0, false, "ExplosionClone1"}, Row{1, false, "ExplosionClone1"},
                        Row{2, true, "Explosion Clone2"}, Row{6, true, "Explosion Clone2"}}) {
        SCOPED_TRACE(r.before);
        // The fixture has already been set up when the test begins, so each row tears down first.
        // The last scene is left for the framework to tear down.
        TearDown();
        SetUp();
        // Written after the set-up, so the row's value is the one in force when the crash comes.
        Keys::setrespawnvalue(r.before);
        block("Hurdles");
        step();
        EXPECT_EQ(Keys::respawnvalue(), r.before + 1);
        EXPECT_EQ(skip->interactable(), r.offered);
        EXPECT_EQ(ctrl->skipbotninternal->activeSelf(), r.offered);
        EXPECT_TRUE(logged(r.logLine));
    }
}

TEST_F(ContactsCrash, VibratesOnlyWhenVibrationIsOn) {
    // Only the value 1 counts as on; 2 is not zero but must stay silent.
    for (int vib : {0, 2, 1}) {
        SCOPED_TRACE(vib);
        TearDown();
        SetUp();
        Keys::setVib(vib);
        block("Hurdles");
        step();
        EXPECT_EQ(device->vibrationCount(), vib == 1 ? 1 : 0);
    }
}

TEST_F(ContactsCrash, CrashAfterCompletionExplodesButItsFailDoesNothing) {
    // Completion takes the level's one outcome, so the fail that runs two seconds after the crash
    // finds nothing left to decide.
    enter("levelcomplete");
    ASSERT_TRUE(completed());
    block("Hurdles");
    step();
    EXPECT_FALSE(plane->activeSelf());
    EXPECT_EQ(explosions, 1);
    advance(3);
    EXPECT_FALSE(failed());
}

// Both contacts arrive in the same step, so the first must already block the second. Otherwise the
// explosion and the stored count would double.
TEST_F(ContactsCrash, TwoObstaclesInOneStepAreOneCrash) {
    block("Hurdles");
    block("Hurdles");
    step();
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(Keys::respawnvalue(), 1);
}

TEST_F(ContactsCrash, ObjectNamedhurdlesStartlesTheCreatures) {
    DemoController::a = false;
    // The object's name sets this off, not its tag. The flag is static, so it is cleared first to
    // keep an earlier test from deciding the result.
    block("Untagged", "hurdles");
    step();
    EXPECT_TRUE(DemoController::a);
    EXPECT_TRUE(plane->activeSelf()); // not an obstacle crash
}

TEST_F(ContactsCrash, SceneEventCrashExplodesAndFails) {
    // This crash is called directly, without a contact, and unlike an obstacle hit it leaves the
    // stored crash count at 0.
    ctrl->checkitman();
    EXPECT_FALSE(plane->activeSelf());
    EXPECT_EQ(explosions, 1);
    EXPECT_TRUE(logged("ExplosionClone1"));
    EXPECT_EQ(Keys::respawnvalue(), 0);
    advance(2.1);
    EXPECT_TRUE(failed());
}

TEST_F(ContactsCrash, FailReachesTheManagerOnce) {
    ctrl->fail();
    EXPECT_TRUE(failed());
    // Clearing the stored mark makes `failed()` false again, so a second call that got through to
    // the manager would show up.
    Keys::setLvlFailedAdCallDB(0);
    ctrl->fail();
    EXPECT_FALSE(failed());
}

// The airframe meeting the ground (anything solid that is no obstacle) is a crash when it is
// hard; a touch, or anything before the take-off run is over, is not.
TEST_F(ContactsCrash, AHardImpactWithTheGroundIsACrash) {
    struct Row {
        float sinkRate; // metres per second towards the ground
        bool flown;
        bool crashes;
    };
    // The first row differs from the second only in speed and from the third only in having flown,
    // so each condition is tested by itself.
    for (const Row r : {Row{14.0f, true, true}, Row{2.0f, true, false}, Row{14.0f, false, false}}) {
        SCOPED_TRACE(r.sinkRate);
        TearDown();
        SetUp();
        // Both flags set stand for a take-off run that is not over, which is when even 14 m/s must
        // not count as a crash.
        ctrl->GiveRot = !r.flown;
        ctrl->onGround = !r.flown;
        // Without gravity the sink rate at contact stays the one given in the row.
        body->setUseGravity(false);
        GameObject& ground = block("Untagged", "Ground");
        // The ground is placed lower by 0.02 s of travel, 0.28 m at 14 m/s and 0.04 m at 2 m/s, so
        // contact falls within the three steps below at either speed.
        ground.transform().setPosition(plane->transform().position() +
                                       Vector3(0, -1.2f - r.sinkRate * 0.02f, 0));
        body->setVelocity({0, -r.sinkRate, 0});
        step(3);
        EXPECT_EQ(!plane->activeSelf(), r.crashes);
        EXPECT_EQ(explosions, r.crashes ? 1 : 0);
    }
}
