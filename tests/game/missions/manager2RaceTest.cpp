// The race manager: per-race choices, the start countdown, the finish, fast-forward, pause,
// and the way on to the next race.
#include "manager2TestScene.h"

#include "engine/device/FakeDevice.h"
#include "engine/prefs/Prefs.h"
#include "game/flight/PA46.h"
#include "game/traffic/newtrafficrace.h"

using namespace race_test;
using engine::Time;

namespace {

// Adds to the shared race scene a shortcut past the countdown, for tests that need a race already
// under way.
class Race : public RaceSceneTest {
  protected:
    // Presses play and runs until the countdown has said "GO" and the opponents started.
    void startRace() {
        // Needs loadRace() first, because running() uses the manager that has woken by then.
        running().letsplay();
        // The countdown panel closes about 4.5 s after play, so 4.6 s lands just behind the
        // release of the opponents.
        seconds(4.6);
    }
};

} // namespace

TEST_F(Race, PerRaceSkyRainLandingAndAutoThrottle) {
    struct Case {
        int R;
        const char* sky;
        bool rainStays; // the scene's rain (on here) survives the start
        bool landing;
        bool autoThrottle;
    } cases[] = {
        {25, "cloudy", false, false, true}, {26, "skyboxcloud", false, false, true},
        {27, "sbb", false, false, true},    {28, "sbbb", true, false, false},
        {29, "sb", false, false, false},    {30, "sb", true, false, false},
        {31, "sb", false, false, false},    {32, "sb", true, false, false},
        {33, "sb", false, true, false},     {34, "sb", true, true, false},
        {35, "sb", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.R);
        loadRace(c.R);
        manager2& m = running();
        // Race numbers start at 25 and level names at 1, so race 25 runs in "Level1" and race 35
        // in "Level11".
        EXPECT_EQ(m.gameObject().name(), "Level" + std::to_string(c.R - 24));
        ASSERT_TRUE(engine::RenderSettings::skybox());
        EXPECT_EQ(engine::RenderSettings::skybox()->name(), c.sky);
        EXPECT_EQ(active(s.rain), c.rainStays);
        EXPECT_EQ(m.landinglvl, c.landing);
        // Starting from 0 means that a later value of 1 can only come from the automatic throttle.
        s.throttleSlider->setValue(0.0f);
        m.StartBtn_Click();
        EXPECT_TRUE(PA46::Gearbool);
        // The two waits bracket the moment 3 s after the start button: at 2.9 s the slider is
        // still 0, and at 3.1 s it is 1 in races 25 to 27 and still 0 in the others.
        seconds(2.9);
        EXPECT_EQ(s.throttleSlider->value(), 0.0f);
        seconds(0.2);
        EXPECT_EQ(s.throttleSlider->value(), c.autoThrottle ? 1.0f : 0.0f);
    }
}

TEST_F(Race, CountdownHoldsTheOpponentsUntilGo) {
    loadRace(29);
    // The scene's lists count from 0, so race 29 is entry 29 - 25 = 4.
    const auto& group = s.groups[29 - kFirst];
    const auto& opponent = s.opponents[29 - kFirst];
    EXPECT_FALSE(active(group));
    running().letsplay();
    EXPECT_TRUE(active(group)); // on the grid from the press of play
    EXPECT_FALSE(opponent->enabled);
    // The samples sit 0.05 s beside the changes. The panel opens between 0.45 and 0.55 s and
    // closes between 4.45 and 4.55 s; the tutorial is up by 2.05 s and the throttle pointer by
    // 3.05 s.
    struct Step {
        double at; // seconds after play
        bool counting;
        const char* text;
        bool tutorial, pointer, started;
    } steps[] = {
        {0.45, false, "", false, false, false}, {0.55, true, "3", false, false, false},
        {1.55, true, "2", false, false, false}, {2.05, true, "2", true, false, false},
        {2.55, true, "1", true, false, false},  {3.05, true, "1", true, true, false},
        {3.55, true, "GO", true, true, false},  {4.45, true, "GO", true, true, false},
        {4.55, false, "GO", true, true, true},
    };
    double now = 0.0;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.at);
        // The table holds times since play, so each step runs just the difference: from 0.55 to
        // 1.55 that is 1 s.
        seconds(st.at - now);
        now = st.at;
        EXPECT_EQ(active(s.startcounting), st.counting);
        // The text is compared only while the panel is open, so the text in the first and last
        // rows is not checked.
        if (st.counting) {
            EXPECT_EQ(s.startCountText->text(), st.text);
        }
        EXPECT_EQ(active(s.tutorialObj), st.tutorial);
        EXPECT_EQ(active(s.throttlepoint), st.pointer);
        EXPECT_EQ(static_cast<bool>(opponent->enabled), st.started);
        EXPECT_EQ(s.pauseButton->gameObject().activeSelf(), st.started); // the pause button comes with GO
    }
    EXPECT_FALSE(s.startCountText->enabled);
    // The opponent's path point lies far along z, so movement shows up as a growing z.
    const engine::Vector3 grid = opponent->transform().position();
    seconds(1.0);
    EXPECT_GT(opponent->transform().position().z, grid.z); // off it goes
}

TEST_F(Race, WonWithNobodyAheadCompletesLaterLostWithOneAheadFailsAtOnce) {
    struct Case {
        int ahead;
        double completeAfter; // < 0: never
        bool failsAtOnce;
    } cases[] = {{0, 8.8, false}, {1, -1, true}, {2, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        Keys::setTotalScore(500);
        loadRace(27);
        manager2& m = running();
        startRace();
        // Reports one opponent over the line ahead of the player; counter adds them up. The later
        // call with false is the player's own finish, which decides between winning and failing.
        for (int i = 0; i < c.ahead; ++i)
            m.calculatepostion(true);
        EXPECT_EQ(m.counter, c.ahead);
        m.lvlcompleteHandler({});
        m.calculatepostion(false);
        EXPECT_TRUE(active(s.finishCamera));
        EXPECT_FALSE(active(s.mainCamera));
        EXPECT_EQ(active(s.failWindow), c.failsAtOnce);
        if (c.completeAfter > 0) {
            // The complete window is expected about 8.8 s after the finish: still closed at 8.7 s,
            // open at 8.9 s.
            seconds(c.completeAfter - 0.1);
            EXPECT_FALSE(active(s.completeWindow));
            seconds(0.2);
            EXPECT_TRUE(active(s.completeWindow));
            EXPECT_EQ(Keys::StarMode2(), 27);
            EXPECT_EQ(engine::Prefs::getInt("28"), 1);
            // The score started at 500, so winning race 27 added 3500.
            EXPECT_EQ(Keys::TotalScore(), 4000);
            EXPECT_EQ(Keys::LvlCompleteAdCallDB(), 1);
            EXPECT_TRUE(active(s.normalCanvas)); // the flying controls go 3 s later, frozen here
        } else {
            // Waiting 10 s goes past the 8.8 s of a win, so a complete window opening late after a
            // loss would be noticed.
            seconds(10.0);
            EXPECT_FALSE(active(s.completeWindow));
            EXPECT_EQ(engine::Prefs::getInt("28"), 0);
            EXPECT_EQ(Keys::TotalScore(), 500);
        }
        // Stored preferences outlive the scene. Without this reset, the unlock written by the
        // winning case would break the check for 0 in the losing cases.
        engine::Prefs::setInt("28", 0);
        Keys::setStarMode2(0);
    }
}

TEST_F(Race, LastRaceCompletesWithNextDisabled) {
    for (int R : {34, 35}) {
        SCOPED_TRACE(R);
        loadRace(R);
        running().MissonComp();
        const bool last = R == 35;
        EXPECT_EQ(static_cast<bool>(s.ncNext->enabled), !last);
        EXPECT_EQ(active(s.nextselector), !last);
        EXPECT_EQ(active(s.nextDisabled), last);
        // The key after the race is written even for the last one: race 35 stores "36" although
        // there is no such race to go on to.
        EXPECT_EQ(engine::Prefs::getInt(std::to_string(R + 1)), 1);
        EXPECT_EQ(Keys::StarMode2(), R);
    }
}

TEST_F(Race, FastForwardSettlesAtOnePointSevenTheFasterOneAtTwoAndAHalf) {
    loadRace(30);
    startRace();
    manager2& m = running();
    m.Speed_Up();
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);
    frame();
    // Speed_Up() sets 2 at once, and the manager's next frame step brings it down to 1.7.
    EXPECT_FLOAT_EQ(timeScale(), 1.7f);
    m.Speed_Down();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    // A start value other than 120.2 shows that Speed_Upfast() itself changes the traffic speed,
    // which is a static shared by its users.
    newtrafficrace::carSpeed = 300.2f;
    m.Speed_Upfast();
    EXPECT_FLOAT_EQ(timeScale(), 4.0f);
    EXPECT_FLOAT_EQ(newtrafficrace::carSpeed, 120.2f);
    EXPECT_FALSE(m.checker);
    EXPECT_TRUE(active(s.speedDown));
    EXPECT_FALSE(active(s.speedUp));
    const float from = Time::time();
    // The drop from 4 to 2.5 is awaited on the engine's clock, so the loops run frames until
    // Time::time() has moved far enough instead of counting seconds of frames.
    while (Time::time() - from < 6.4f)
        frame();
    EXPECT_FLOAT_EQ(timeScale(), 4.0f);
    while (Time::time() - from < 6.6f)
        frame();
    EXPECT_FLOAT_EQ(timeScale(), 2.5f);
    frame(20);
    EXPECT_FLOAT_EQ(timeScale(), 2.5f); // the frame step leaves it alone
}

TEST_F(Race, PauseFreezesAtOnceResumeFastForwardsOnlyAtFullThrottle) {
    struct Case {
        float throttle;
        bool fastForward;
        float resumed;
    } cases[] = {{1.0f, true, 1.7f}, {0.5f, true, 1.0f}, {1.0f, false, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.throttle << " " << c.fastForward);
        loadRace(31);
        startRace();
        manager2& m = running();
        if (c.fastForward) m.Speed_Up();
        frame();
        s.throttleSlider->setValue(c.throttle);
        // Both request flags are cleared so that the checks below show Pause() raising them.
        Keys::setPauseAdCallDB(0);
        Keys::setDB(0);
        m.Pause();
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_EQ(Keys::PauseAdCallDB(), 1);
        EXPECT_EQ(Keys::DB(), 1);
        EXPECT_TRUE(active(s.pauseWindow));
        // With fast-forward on, the frame step pulls the time scale to 1.7; these frames show that
        // it leaves a paused game at 0.
        frame(3);
        EXPECT_EQ(timeScale(), 0.0f);
        m.PauseRes();
        EXPECT_FLOAT_EQ(timeScale(), c.resumed);
        EXPECT_FALSE(active(s.uiCanvas));
        EXPECT_FALSE(active(s.pauseWindow));
        if (c.resumed > 1.0f) {
            EXPECT_FALSE(active(s.speedUp));
            EXPECT_TRUE(active(s.speedDown));
        }
    }
}

TEST_F(Race, NextAndSkipStoreTheRaceAndItsMenuPage) {
    struct Case {
        int R;
        bool skip;
        int stored;
        // Skip unlocks the race after the current one, Next does not. Skipping race 35 stays on 35
        // but still writes key 36.
        int unlockKey; // 0: none written
    } cases[] = {{25, false, 26, 0}, {25, true, 26, 26}, {34, true, 35, 35}, {35, true, 35, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.R << (c.skip ? " skip" : " next"));
        // Clears the keys a former case may have written; skipping race 25, for example, sets
        // "26".
        for (int k = 26; k <= 36; ++k)
            engine::Prefs::setInt(std::to_string(k), 0);
        loadRace(c.R);
        // Mode and Next start away from their expected values 0 and 1, so both checks prove a
        // write.
        Keys::setMode(7);
        Keys::setNext(0);
        if (c.skip)
            running().Skip();
        else
            running().Next();
        EXPECT_EQ(Keys::RWhichLevel(), c.stored);
        EXPECT_EQ(Keys::Mode(), 0); // every race index is on the first page
        EXPECT_EQ(Keys::Next(), 1);
        if (c.unlockKey) {
            EXPECT_EQ(engine::Prefs::getInt(std::to_string(c.unlockKey)), 1);
        }
        if (!c.skip) {
            EXPECT_EQ(engine::Prefs::getInt(std::to_string(c.R + 1)), 0);
        }
        // The scene change is checked after a frame. The next race uses the same scene, number 3,
        // with another stored race number.
        frame();
        EXPECT_EQ(rt.scenes().activeScene().buildIndex, 3);
    }
}

TEST_F(Race, RateUsOpensTheStoreOnlyWithANetwork) {
    auto& device = engine::FakeDevice::install();
    // Offline has to come first: the device is shared by both passes, and an address opened online
    // would still be in its list.
    for (bool online : {false, true}) {
        SCOPED_TRACE(online);
        device.setInternetReachability(online ? engine::NetworkReachability::ViaLocalArea
                                              : engine::NetworkReachability::NotReachable);
        Keys::setRateUs_Counter(0);
        loadRace(25);
        s.rateUs->setActive(true);
        running().Rate_Us();
        EXPECT_FALSE(active(s.rateUs));
        // The counter moves to 11 only when the store was opened; offline it stays 0, though the
        // panel closes in both cases.
        EXPECT_EQ(Keys::RateUs_Counter(), online ? 11 : 0);
        EXPECT_EQ(device.openedURLs().size(), online ? 1u : 0u);
    }
}
