/*
 * Flies the aircraft into the volumes that end a level and checks the outcome for career, race and
 * rescue play. `CallOnce` is the shared gate: it starts true, and whatever settles the level
 * first, completion or failure, clears it so that later events change nothing. In a race, too few
 * checkpoints leave the gate open and schedule a failure instead. The managers sit on inactive
 * objects where a test creates them, so the contact code calls them without their level running by
 * itself.
 */
#include "ContactsScene.h"
#include "engine/anim/Animator.h"

using namespace engine;

namespace {

class ContactsFinish : public ContactsScene {
  protected:
    manager2* race = nullptr;
    GameObject* failing = nullptr;

    // Must run after the fixture's set-up and before the finish volume is entered, since the mode,
    // level and checkpoint count are read at that contact.
    void startRace(int level, int checkpoints) {
        Keys::setmodedb(1);
        Keys::setRWhichLevel(level);
        auto& raceLevel = GameObject::create("RaceLevel");
        raceLevel.setActive(false);
        race = &raceLevel.addComponent<manager2>();
        ctrl->ManagerOBJ2 = race;
        failing = &GameObject::create("FailingVolume");
        failing->setTag("failing");
        // Far above the aircraft, so it is never touched itself; only its collider being switched
        // off is of interest.
        failing->transform().setPosition({0, 3000, 0});
        failing->addComponent<BoxCollider>().setIsTrigger(true);
        manager2::Counter = checkpoints;
    }
};

} // namespace

TEST_F(ContactsFinish, CareerCompletionVolumesEndTheLevelOnce) {
    // Both tags complete the level, but only the second is also checked for stopping the hand-over
    // animation.
    for (const char* tag : {"levelcomplete", "Collider"}) {
        SCOPED_TRACE(tag);
        TearDown();
        SetUp();
        ctrl->manage = mgr;
        auto& animator = GameObject::create("HandOver").addComponent<Animator>();
        ctrl->anim = &animator;

        enter(tag);
        EXPECT_TRUE(completed());
        EXPECT_FALSE(ctrl->CallOnce);
        if (std::string(tag) == "Collider") {
            EXPECT_FALSE(animator.enabled);
        }

        // A second completion volume pays nothing more, and a later failure is no failure.
        const int coins = Keys::TotalScore();
        enter("levelcomplete");
        // The gate is already closed, so this direct call must not reach the manager.
        ctrl->fail();
        EXPECT_EQ(Keys::TotalScore(), coins);
        EXPECT_FALSE(failed());
    }
}

TEST_F(ContactsFinish, CareerFinishZoneStartsTheFinishSequence) {
    GameObject& v = enter("completelvl");
    EXPECT_FALSE(v.activeSelf());
    // The manager now holds the aircraft's body, which shows that it has taken over for the
    // finish.
    EXPECT_EQ(mgr->Plane2.get(), body);
    EXPECT_FALSE(ctrl->CallOnce);
}

TEST_F(ContactsFinish, RaceFinishNeedsTheLevelsCheckpoints) {
    struct Row {
        int level;
        int counter;
        bool finishes; // else the delayed fail
    };
    // Pairs of rows mark exact limits: level 28 fails with 7 and finishes with 8, 31 needs 11 and
    // 35 needs 18. Levels 33 and 34 do not finish even with 40.
    const Row rows[] = {
        {25, 4, true},   {26, 3, false},  {27, 5, true},   {28, 8, true},   {28, 7, false},
        {29, 7, true},   {30, 8, true},   {31, 10, false}, {31, 11, true},  {32, 13, true},
        {33, 40, false}, {34, 40, false}, {35, 18, true},  {35, 17, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "level " << r.level << " checkpoints " << r.counter);
        TearDown();
        SetUp();
        startRace(r.level, r.counter);
        GameObject& v = enter("completelvl");
        EXPECT_FALSE(v.activeSelf());
        // The "failing" volume goes first, whatever the count.
        EXPECT_FALSE(failing->getComponent<BoxCollider>()->enabled);
        EXPECT_EQ(ctrl->CallOnce, !r.finishes); // finishing takes the level's outcome
        // A pending fail and a closed gate exclude each other here: either the finish settles the
        // level at once, or the delayed call is left to do it.
        EXPECT_EQ(ctrl->isInvoking("fail"), !r.finishes);
    }
}

TEST_F(ContactsFinish, TooFewRaceCheckpointsFailTwoSecondsLater) {
    // Level 29 finishes with 7 checkpoints, so 6 is one short.
    startRace(29, 6);
    enter("completelvl");
    advance(1.9);
    // The gate is still open at 1.9 s, because scheduling the fail does not settle the level; only
    // the call itself does.
    EXPECT_TRUE(ctrl->CallOnce);
    advance(0.2);
    EXPECT_FALSE(ctrl->CallOnce); // the fail went to the race manager
}

TEST_F(ContactsFinish, RescueFinishStopsFastForwardAndStartsTheLandingCutScene) {
    Keys::setmodedb(2);
    Keys::setRescueLevels(40);
    auto& rescueLevel = GameObject::create("RescueLevel");
    rescueLevel.setActive(false);
    auto& rescue = rescueLevel.addComponent<manager3>();
    // Set to true beforehand so that the contact has a running fast-forward to stop.
    rescue.checker = true;
    manager3::instance = &rescue;
    ctrl->ManagerOBJ3 = &rescue;

    enter("completelvl");
    EXPECT_FALSE(rescue.checker);
    EXPECT_FALSE(ctrl->CallOnce);
    // The instance is static and refers to an object of this test, so it is released before the
    // next one.
    manager3::instance.reset();
}

TEST_F(ContactsFinish, RescueCompletionVolumeStopsTheHandOverAndEndsTheLevel) {
    auto& rescueLevel = GameObject::create("RescueLevel");
    rescueLevel.setActive(false);
    ctrl->ManagerOBJ3 = &rescueLevel.addComponent<manager3>();
    auto& animator = GameObject::create("HandOver").addComponent<Animator>();
    ctrl->anim = &animator;
    enter("Collider111");
    EXPECT_FALSE(animator.enabled);
    EXPECT_FALSE(ctrl->CallOnce);

    ctrl->ManagerOBJ3.reset(); // without the rescue manager only the animation stops
    // The first contact closed the gate and stopped the animator. Both are put back so that the
    // second contact shows its own effect: the animation stops again, but the gate stays open.
    ctrl->CallOnce = true;
    animator.enabled = true;
    enter("Collider111");
    EXPECT_FALSE(animator.enabled);
    EXPECT_TRUE(ctrl->CallOnce);
}
