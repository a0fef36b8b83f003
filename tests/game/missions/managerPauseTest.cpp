// Pause and resume, fast-forward, the application going to the background.
#include "managerTestScene.h"

using namespace career_test;

namespace {
// Starts each test on level 2 in normal play, so a time scale other than 1 comes from the steps of
// the test.
class managerPause : public CareerSceneTest {
  protected:
    void SetUp() override {
        CareerSceneTest::SetUp();
        loadCareer(2, 1);
        seconds(3.0); // past the loading screen
    }
};
} // namespace

TEST_F(managerPause, PauseButtonHoldsTimeScaleZeroAfterTheFrame) {
    ASSERT_TRUE(s.pauseButton->click());
    // The button first sets a tiny non-zero scale, and the frame that follows brings it to exactly
    // 0. Checks for a full stop therefore need a frame after the pause.
    EXPECT_FLOAT_EQ(timeScale(), 0.0001f);
    EXPECT_EQ(Keys::PauseAdCallDB(), 1);
    EXPECT_EQ(Keys::DB(), 1);
    EXPECT_TRUE(active(s.pauseWindow));
    EXPECT_FALSE(active(s.normalCanvas));
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_TRUE(running().TimeStopper);
    frame();
    EXPECT_EQ(timeScale(), 0.0f);
    // Speed_Up is called while paused, and three frames are run to show that the frame step which
    // normally keeps 1.7 in force does not lift the pause.
    running().Speed_Up(); // fast-forward never outlasts a pause
    frame(3);
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(managerPause, ResumeReturnsToNormalOrFastForwardSpeed) {
    struct Case {
        float throttle;
        bool fastForward;
        float resumed;   // right after the resume button
        float nextFrame; // after the following frame
    } cases[] = {
        {0.5f, false, 1.0f, 1.0f},
        {1.0f, false, 1.0f, 1.0f},
        {1.0f, true, 1.7f, 1.7f},
        {0.5f, true, 1.0f, 1.7f}, // the frame step raises it again while fast-forward is on
    };
    for (const auto& c : cases) {
        // The cases share one loaded scene, so throttle and fast-forward are both set each time to
        // remove what the previous case left behind.
        s.throttleSlider->setValue(c.throttle);
        if (c.fastForward)
            running().Speed_Up();
        else
            running().Speed_Down();
        running().Pause();
        frame();
        ASSERT_EQ(timeScale(), 0.0f);
        ASSERT_TRUE(s.pResume->click());
        EXPECT_FLOAT_EQ(timeScale(), c.resumed) << c.throttle << " " << c.fastForward;
        EXPECT_FALSE(active(s.pauseWindow));
        EXPECT_TRUE(active(s.normalCanvas));
        EXPECT_FALSE(running().IsAlreadyPaused);
        frame();
        EXPECT_FLOAT_EQ(timeScale(), c.nextFrame) << c.throttle << " " << c.fastForward;
    }
}

TEST_F(managerPause, FastForwardShowsTheFamilyEffectAndHoldsItsSpeed) {
    running().Speed_Up();
    EXPECT_FLOAT_EQ(timeScale(), 1.7f);
    EXPECT_TRUE(active(s.seFoker));
    EXPECT_TRUE(active(s.speedDown));
    EXPECT_FALSE(active(s.speedUp));
    // Something else resetting the scale is imitated here; the next frame puts 1.7 back because
    // fast-forward is still on.
    engine::Time::setTimeScale(1.0f);
    frame();
    EXPECT_FLOAT_EQ(timeScale(), 1.7f);

    // Throttle to zero shows the speed-up button but keeps fast-forward on.
    s.throttleSlider->setValue(0.0f);
    running().SliderSpeedchangebtn();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(active(s.speedUp));
    EXPECT_FALSE(active(s.seFoker));
    // checker is the state that counts, not the visible buttons: while it is true the next frame
    // raises the scale from 1 to 1.7 again. Speed_Down clears it, so the scale then stays at 1.
    EXPECT_TRUE(running().checker);
    frame();
    EXPECT_FLOAT_EQ(timeScale(), 1.7f);

    running().Speed_Down();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(running().checker);
    EXPECT_TRUE(active(s.speedUp));
    EXPECT_FALSE(active(s.speedDown));
    frame();
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(managerPause, BackgroundFreezesAndComingBackRespectsAnOpenWindow) {
    rt.sendApplicationPause(true);
    EXPECT_EQ(timeScale(), 0.0f);
    rt.sendApplicationPause(false);
    EXPECT_EQ(timeScale(), 1.0f);
    // With the pause window open, coming back must leave the scale at 0; restoring 1 as in the
    // first round would run the game behind the window.
    running().Pause();
    rt.sendApplicationPause(true);
    rt.sendApplicationPause(false);
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(managerPause, CameraButtonAlternatesCockpitAndFamilyCamera) {
    ASSERT_TRUE(active(s.mainCamera));
    ASSERT_FALSE(active(s.cockCamera));
    ASSERT_TRUE(s.cameraButton->click());
    // CamValue 2 goes with the cockpit camera and 1 with the main one. The second click checks
    // that the button returns to the start and does not move on to a third view.
    EXPECT_EQ(running().CamValue, 2);
    EXPECT_TRUE(active(s.cockCamera));
    EXPECT_FALSE(active(s.mainCamera));
    ASSERT_TRUE(s.cameraButton->click());
    EXPECT_EQ(running().CamValue, 1);
    EXPECT_FALSE(active(s.cockCamera));
    EXPECT_TRUE(active(s.mainCamera));
}
