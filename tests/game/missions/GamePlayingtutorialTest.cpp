/*
 * The tutorial component sits on an aircraft and is driven by direct calls and fixed 0.05 s
 * frames. Hint timers are switched on and off by methods, but the time itself is counted frame by
 * frame, so a test must advance frames to see a hint disappear. The remaining tests cover skipping
 * the opening animation, the throttle values of the landing lessons and a trigger volume that
 * shows a timed notice.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/missions/GamePlayingtutorial.h"
#include "game/state/Keys.h"

using namespace engine;

namespace {

class GamePlayingtutorialTest : public ::testing::Test {
  protected:
    // Has to come before the object members, whose initialisers create things in the engine.
    Runtime rt;
    GameObject& aircraft = GameObject::create("Aircraft9");
    Rigidbody& body = aircraft.addComponent<Rigidbody>();
    GamePlayingtutorial* tut = nullptr;
    GameObject& left = GameObject::create("LeftImage");
    GameObject& right = GameObject::create("RightImage");

    void SetUp() override {
        // Stored before the component exists, so its start already sees level 1, one of the levels
        // on which the hint timers act.
        Keys::setWhichLevel(1);
        // Without gravity the aircraft stays at the origin, where the trigger test places its
        // volume.
        body.setUseGravity(false);
        aircraft.addComponent<BoxCollider>();
        tut = &aircraft.addComponent<GamePlayingtutorial>();
        tut->LeftImage = &left;
        tut->RightImage = &right;
        // Lets the component's start run before the test body begins.
        rt.runFrame(0.05);
    }
    void frames(int n) { rt.advanceFrames(n, 0.05); }
};

} // namespace

// The fixture never assigns Aircraft, so the component must have filled it in itself.
TEST_F(GamePlayingtutorialTest, KnowsItsOwnAircraft) {
    EXPECT_EQ(tut->Aircraft.get(), &aircraft);
}

TEST_F(GamePlayingtutorialTest, ARunningHintHidesAfterFourTenthsOfASecondShown) {
    tut->timeStarterLeft();
    frames(7); // 0.35 s
    EXPECT_TRUE(left.activeSelf());
    frames(1); // 0.4 s
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FLOAT_EQ(tut->timeCounterleft, 0.0f);
    EXPECT_TRUE(right.activeSelf()); // its timer never ran

    // Shown again later, it gets its own 0.4 s.
    left.setActive(true);
    // The timer is not started again: it stayed on after hiding the hint, with its counter back at
    // zero. Eight more frames of 0.05 s reach 0.4 s once more.
    frames(7);
    EXPECT_TRUE(left.activeSelf());
    frames(1);
    EXPECT_FALSE(left.activeSelf());
}

TEST_F(GamePlayingtutorialTest, HintTimersActOnlyOnTheSecondAndFourthLevel) {
    // Stored levels count from 0, so the second and fourth levels are 1 and 3. Level 1 is the
    // fixture's setting and is exercised by the test above.
    for (int level : {0, 2, 4, 3}) {
        SCOPED_TRACE(level);
        Keys::setWhichLevel(level);
        left.setActive(true);
        right.setActive(true);
        tut->timeStarterLeft();
        tut->timeStarterRight();
        frames(8);
        const bool acts = level == 1 || level == 3;
        EXPECT_EQ(left.activeSelf(), !acts);
        EXPECT_EQ(right.activeSelf(), !acts);
        // Switching both timers off here also gives the next pass of the loop a clean start.
        tut->timeStoperLeft();
        tut->timeStoperRight();
        EXPECT_FALSE(tut->Lefttimer);
        EXPECT_FALSE(tut->Righttimer);
    }
}

TEST_F(GamePlayingtutorialTest, StoppedTimerLeavesTheHintShown) {
    tut->timeStarterRight();
    // Four frames are 0.2 s, half of the time needed; the 20 frames after the stop add a full
    // second that must not count.
    frames(4);
    tut->timeStoperRight();
    frames(20);
    EXPECT_TRUE(right.activeSelf());
}

TEST_F(GamePlayingtutorialTest, SkipAnimationHandsTheAircraftToPhysics) {
    body.setIsKinematic(true);
    auto& cover = GameObject::create("Cover");
    tut->CoverPanel = &cover;
    bool skippedLater = false;
    // A delayed call is left pending under the method's name. Calling SkipAnimation directly has
    // to cancel it: 30 frames are 1.5 s, past the 1 s delay, and the flag must still be false.
    tut->invoke("SkipAnimation", 1.0f, [&] { skippedLater = true; });
    tut->SkipAnimation();
    EXPECT_FALSE(body.isKinematic());
    EXPECT_FALSE(cover.activeSelf());
    frames(30);
    EXPECT_FALSE(skippedLater);

    tut->CoverPanel.reset(); // optional
    // No expectation follows; the call only has to get through with no cover panel set.
    tut->SkipAnimation();
}

TEST_F(GamePlayingtutorialTest, LandingLessonsSetTheThrottle) {
    auto& sliderObject = GameObject::create("AeroplaneSlider");
    // The Slider sits on a child of the object assigned to the tutorial, so the lessons have to
    // look below that object to find it.
    auto& slider = GameObject::create("Slider", &sliderObject).addComponent<Slider>();
    tut->AeroplaneSlider = &sliderObject;
    tut->LandTutorial_1();
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    tut->LandTutorial_2();
    EXPECT_FLOAT_EQ(slider.value(), 0.1f);
    tut->LandTutorial_3();
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
}

TEST_F(GamePlayingtutorialTest, LandHereVolumeShowsTheNoticeOnceForFiveSeconds) {
    auto& notice = GameObject::create("LandHere");
    notice.setActive(false);
    tut->landhereuitext = &notice;
    auto& volume = GameObject::create("CutSceneVolume");
    volume.setTag("showcutscene");
    auto& box = volume.addComponent<BoxCollider>();
    box.setIsTrigger(true);
    // Centred on the aircraft, so a single frame is enough for contact. The volume then switches
    // itself off, which keeps the notice from being triggered again.
    box.setSize({5, 5, 5});
    frames(1);
    EXPECT_FALSE(volume.activeSelf());
    EXPECT_TRUE(notice.activeSelf());
    // 4.8 s and then 5.1 s in total bracket the five seconds of display.
    rt.advanceSeconds(4.8, 0.05);
    EXPECT_TRUE(notice.activeSelf());
    rt.advanceSeconds(0.3, 0.05);
    EXPECT_FALSE(notice.activeSelf());
}
