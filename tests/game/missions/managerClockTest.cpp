// The stage clock, the countdown with its colour and time-out panel, and extra time.
#include "managerTestScene.h"

using namespace career_test;

// The value is cut to whole seconds before it is split: 75.9 becomes 75, which gives 1 minute and
// 15 seconds. Cutting toward zero also means -0.4 reads "00:00" with no minus sign.
TEST(managerTimeText, FormatsWholeSecondsTruncatedTowardZero) {
    struct Case {
        float value;
        const char* shown;
        int minutes, seconds;
    } cases[] = {
        {15.0f, "00:15", 0, 15},  {14.9f, "00:14", 0, 14},  {75.9f, "01:15", 1, 15}, {0.0f, "00:00", 0, 0},
        {59.99f, "00:59", 0, 59}, {600.0f, "10:00", 10, 0}, {-0.4f, "00:00", 0, 0},
    };
    for (const auto& c : cases) {
        // Starting both at -1 makes a call that leaves them unwritten fail, even in the cases that
        // expect 0.
        int m = -1, s = -1;
        EXPECT_EQ(manager::timeText(c.value, m, s), c.shown) << c.value;
        EXPECT_EQ(m, c.minutes) << c.value;
        EXPECT_EQ(s, c.seconds) << c.value;
    }
}

namespace {
// Runs level 3 with the countdown switched on and 100 s to go, far enough from zero that only
// runTo brings a time-out about.
class managerCountdown : public CareerSceneTest {
  protected:
    void SetUp() override {
        CareerSceneTest::SetUp();
        configure = [](manager& m, int) {
            m.Timer = true;
            m.TimerValue = 100.0f;
        };
        loadCareer(3, 1);
        running().letsplay(); // the clocks run from PLAY on
    }
    // Leaves `left` seconds on the clock after the next frame.
    void runTo(float left) {
        // The coming frame takes one step off the clock, so that step is added first: runTo(15.0f)
        // sets 15 plus kFrame and ends on 15.
        running().TimerValue = left + static_cast<float>(kFrame);
        frame();
    }
};
} // namespace

TEST_F(managerCountdown, TurnsRedBelowFifteenSecondsAndShowsMinutes) {
    // The limit itself is still white: exactly 15 s keeps the normal colour and 14.9 s is the
    // first value tried that turns red.
    runTo(15.0f);
    EXPECT_EQ(s.timeText->text(), "00:15");
    EXPECT_EQ(s.timeText->color(), engine::Color::white());
    runTo(14.9f);
    EXPECT_EQ(s.timeText->text(), "00:14");
    EXPECT_EQ(s.timeText->color(), engine::Color::red());
    runTo(75.9f);
    EXPECT_EQ(s.timeText->text(), "01:15");
    EXPECT_EQ(running().minutes, 1);
    EXPECT_EQ(running().seconds, 15);
}

TEST_F(managerCountdown, StageClockCountsEveryFrame) {
    // The clock may already have moved since PLAY, so the test measures the difference; 64 frames
    // add up to one second.
    const float before = running().stagetime;
    frame(64);
    EXPECT_FLOAT_EQ(running().stagetime - before, 1.0f);
    EXPECT_EQ(s.stageText->text(), "00:01");
}

TEST_F(managerCountdown, TimeOutOffersThePanelOnceUntilExtraTimeReArmsIt) {
    runTo(0.0f);
    manager& m = running();
    EXPECT_TRUE(m.TimeStopper);
    EXPECT_FALSE(m.chekrewpanel);
    EXPECT_TRUE(active(s.rewpanel));
    EXPECT_FALSE(active(s.normalCanvas));
    EXPECT_TRUE(active(s.uiCanvas));
    EXPECT_TRUE(engine::AudioListener::pause());
    // The panel opens in the time-out frame, but the time scale drops to zero only after a delay,
    // so the test waits before checking it.
    seconds(1.5);
    EXPECT_EQ(timeScale(), 0.0f);

    // A second time-out (the player carried on some other way) gets no panel.
    s.rewpanel->setActive(false);
    // The first time-out left the time scale at 0 and TimeStopper set; both are put back by hand
    // so that the clock can run out again.
    engine::Time::setTimeScale(1.0f);
    m.TimeStopper = false;
    runTo(-0.01f);
    EXPECT_TRUE(m.TimeStopper);
    EXPECT_FALSE(active(s.rewpanel));

    // The extra-time ad: 60 s back, panel armed again, game running.
    s.controller->Timerewwfunc();
    EXPECT_EQ(Keys::RewardAdCallDB(), 1);
    // Stands in for the ad having been watched. The next frame picks the flag up, grants the
    // reward, and clears both the flag and rewcounter so it is not granted twice.
    Keys::setRewardWacthed(1);
    frame();
    EXPECT_EQ(Keys::RewardWacthed(), 0);
    EXPECT_EQ(s.controller->rewcounter, 0);
    // The tolerance leaves room for a frame step already taken off the fresh 60 s.
    EXPECT_NEAR(m.TimerValue, 60.0f, 0.05f);
    EXPECT_TRUE(m.chekrewpanel);
    EXPECT_FALSE(m.TimeStopper);
    EXPECT_TRUE(active(s.normalCanvas));
    EXPECT_FALSE(active(s.uiCanvas));
    EXPECT_EQ(s.timeText->color(), engine::Color::white());
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(timeScale(), 1.0f);

    runTo(0.0f);
    EXPECT_TRUE(active(s.rewpanel));
}

TEST_F(managerCountdown, ExtraTimeSoonAfterTheTimeOutIsNotFrozenByItsPendingStop) {
    runTo(0.0f);
    s.controller->Timerewwfunc();
    Keys::setRewardWacthed(1);
    frame();
    // Two seconds is longer than the 1.5 s after which the test above finds the game stopped. A
    // stop still pending from the time-out would show here as a time scale of 0 and a clock stuck
    // near 60 instead of 58.
    seconds(2.0);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_NEAR(running().TimerValue, 58.0f, 0.1f);
}
