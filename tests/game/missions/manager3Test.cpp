// The rescue manager runs the steps it shares with the career manager under its own rules: its
// level key and page rules, its spawn table, its completion guard, its countdown text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

using engine::GameObject;
using engine::Ref;

namespace {

// A power of two, so adding up frame times brings no rounding error into the clock checks.
constexpr double kFrame = 1.0 / 64.0;
// Rescue levels are numbered 37 to 46; slot 0 belongs to level 37.
constexpr int kRescueLevels = 10;

// Used both to register the landscapes and to fill LevelNamesRescue, which keeps the two lists in
// step.
std::string landscapeName(int slot) {
    return "RescueLandscape" + std::to_string(slot);
}

// Encodes the spawn table in y and the slot in x: table 2, slot 4 gives (4, 200, 0). Since
// families start at 1, no spawn point coincides with the origin, where an unmoved aircraft stays.
engine::Vector3 spawnAt(int family, int slot) {
    return {static_cast<float>(slot), 100.0f * static_cast<float>(family), 0.0f};
}

// A rescue level scene (scene number 4) with the one level object of the stored level.
class manager3Test : public ::testing::Test {
  protected:
    // What the latest build() created. planes is indexed by aircraft number; the landing lists
    // count from 0.
    struct Objects {
        std::vector<Ref<GameObject>> planes;
        Ref<GameObject> missionComplete, fail, pause, uiCanvas, normalCanvas, rain, nextDisabled;
        Ref<engine::Button> pauseButton, next;
        Ref<engine::Text> countdown, levelText;
        Ref<engine::Slider> throttle;
        std::vector<Ref<GameObject>> landingAnimations;
        std::vector<Ref<AeroplaneController>> landingAircraft; // obj12, obj12a, obj12b, obj12c
    } s;
    // Copied into the manager by build(), so it has to be set before load().
    bool timer = false;

    void SetUp() override {
        rt.scenes().registerScene(1, "mainmenu", [](engine::Scene&) { GameObject::create("MenuRoot"); });
        rt.scenes().registerScene(4, "rescue", [this](engine::Scene&) { build(); });
        // Empty landscapes under scene numbers 100 to 109, there so that the manager has something
        // to load by name.
        for (int slot = 0; slot < kRescueLevels; ++slot)
            rt.scenes().registerScene(100 + slot, landscapeName(slot), [](engine::Scene&) {});
    }

    // Stores mode, level and aircraft before the scene is loaded, because build() names the level
    // after the stored number and the manager starts from these keys. One frame is enough here, as
    // build() switches the level on itself.
    void load(int level, int aircraft) {
        Keys::setGameMode(state::GameMode::Rescue);
        Keys::setRescueLevels(level);
        Keys::setcurrentplane(aircraft);
        rt.scenes().loadScene(4);
        rt.advanceFrames(1, kFrame);
    }

    // Call after load(); the instance belongs to the level of the latest scene.
    manager3& running() {
        EXPECT_TRUE(manager3::instance);
        return *manager3::instance;
    }

    engine::Runtime rt;

  private:
    Ref<GameObject> object(const std::string& name, GameObject* parent = nullptr, const char* tag = nullptr) {
        auto& g = GameObject::create(name, parent);
        if (tag) g.setTag(tag);
        return g.ref();
    }
    Ref<engine::Button> button(const std::string& name, GameObject* parent) {
        return Ref<engine::Button>(&object(name, parent)->addComponent<engine::Button>());
    }

    void build() {
        // Starts from empty lists, otherwise a second load would append its landing objects behind
        // those of the former scene.
        s = Objects{};
        s.normalCanvas = object("NormanlCanvas", nullptr, tags::NCanvas);
        s.normalCanvas->addComponent<engine::Canvas>();
        s.pauseButton = button("Pausebtn", s.normalCanvas.get());
        s.countdown =
            Ref<engine::Text>(&object("TimeTxt", s.normalCanvas.get())->addComponent<engine::Text>());
        s.uiCanvas = object("UICanvas");
        s.missionComplete = object("MissionComplete", s.uiCanvas.get(), tags::MC);
        // The fail window starts active, but the crash test expects it closed, so the manager has
        // to close it when the level starts.
        s.fail = object("FailWindow", s.uiCanvas.get(), tags::Fail);
        s.pause = object("PauseWindow", s.uiCanvas.get(), tags::Pause);
        s.levelText = Ref<engine::Text>(&object("levelText", s.uiCanvas.get())->addComponent<engine::Text>());
        s.next = button("CNext", s.missionComplete.get());
        s.nextDisabled = object("NextDisabled", s.missionComplete.get());
        s.nextDisabled->setActive(false);
        s.rain = object("Rain");
        auto throttle = object("Throtle", s.normalCanvas.get());
        s.throttle = Ref<engine::Slider>(&throttle->addComponent<engine::Slider>());
        for (int i = 0; i < 2; ++i) {
            s.landingAnimations.push_back(object("LandingAnimation" + std::to_string(i)));
            // Disabled, so the animations do not play before a landing asks for them.
            s.landingAnimations.back()->addComponent<engine::Animator>().enabled = false;
        }
        for (int i = 0; i < 4; ++i) {
            auto aircraft = object("LandingAircraft" + std::to_string(i));
            // Switched off before the controller is added, so these four serve as receivers of the
            // animation and do not start flying.
            aircraft->setActive(false);
            s.landingAircraft.emplace_back(&aircraft->addComponent<AeroplaneController>());
        }

        // One entry more than the last aircraft number, so that the number itself is the index.
        s.planes.resize(state::kLastAircraft + 1);
        for (int a = state::kFirstAircraft; a <= state::kLastAircraft; ++a) {
            s.planes[static_cast<size_t>(a)] = object("Plane" + std::to_string(a), nullptr, tags::Player);
            s.planes[static_cast<size_t>(a)]->setActive(false);
        }
        std::vector<std::vector<Ref<GameObject>>> spawns(3);
        for (int f = 0; f < 3; ++f)
            for (int slot = 0; slot < kRescueLevels; ++slot) {
                auto p = object("Spawn" + std::to_string(f + 1) + "_" + std::to_string(slot));
                p->transform().setPosition(spawnAt(f + 1, slot));
                // spawns[0] holds family 1, which is why the names and positions use f + 1.
                spawns[static_cast<size_t>(f)].push_back(p);
            }

        auto level = object("Level" + std::to_string(Keys::RescueLevels()));
        // The manager must not wake before its fields are set. The level is therefore off while
        // the component is added and filled, and is switched on as the last step of build().
        level->setActive(false);
        auto& m = level->addComponent<manager3>();
        for (int slot = 0; slot < kRescueLevels; ++slot)
            m.LevelNamesRescue.push_back(landscapeName(slot));
        m.planes = s.planes;
        m.Lvlspawnpointplane1 = spawns[0];
        m.Lvlspawnpointplane2 = spawns[1];
        m.Lvlspawnpointplane3and4 = spawns[2];
        m.NormanlCanvas = s.normalCanvas;
        m.UICanvas = s.uiCanvas;
        m.Pausebtn = s.pauseButton;
        m.TimeTxt = s.countdown;
        m.CNext = s.next;
        m.NextDisabled = s.nextDisabled;
        m.Rain = s.rain;
        m.Throtle = throttle;
        m.LandingAnimations = s.landingAnimations;
        m.obj12 = s.landingAircraft[0];
        m.obj12a = s.landingAircraft[1];
        m.obj12b = s.landingAircraft[2];
        m.obj12c = s.landingAircraft[3];
        m.levelText = s.levelText;
        m.Timer = timer;
        m.TimerValue = 20.0f;
        level->setActive(true);
    }
};

// Next and Skip move to the following level but choose the menu page by different limits: going
// from 38 to 39 stores page 1 with Next and page 2 with Skip, and from 40 to 41 pages 2 and 3.
TEST_F(manager3Test, NextAndSkipStoreTheRescueLevelAndTheirOwnMenuPage) {
    enum class Op { Next, Skip };
    struct Case {
        int from;
        Op op;
        int to, mode;
    } cases[] = {
        {38, Op::Next, 39, 1}, {38, Op::Skip, 39, 2}, {40, Op::Next, 41, 2},
        {40, Op::Skip, 41, 3}, {44, Op::Next, 45, 3}, {37, Op::Skip, 38, 1},
    };
    for (const auto& c : cases) {
        // An arbitrary career level that both operations have to leave alone.
        Keys::setWhichLevel(3);
        load(c.from, 1);
        if (c.op == Op::Next)
            running().Next();
        else
            running().Skip();
        const std::string what = std::to_string(c.from) + (c.op == Op::Next ? " next" : " skip");
        EXPECT_EQ(Keys::RescueLevels(), c.to) << what;
        EXPECT_EQ(Keys::Mode(), c.mode) << what;
        EXPECT_EQ(Keys::Next(), 1) << what;
        // Skip unlocks the level it moves to; Next writes no unlock.
        EXPECT_EQ(Keys::UnlockKey(c.to), c.op == Op::Skip ? 1 : 0) << what;
        EXPECT_EQ(Keys::WhichLevel(), 3) << "the career level stays " << what;
        // Removes the unlock written by Skip, so a later case with the same target does not find
        // it.
        Keys::setUnlockKey(c.to, 0);
        rt.advanceFrames(3, kFrame);
        // The next rescue is the same scene loaded again, so the number stays 4 and the stored
        // level makes the difference.
        EXPECT_EQ(rt.scenes().activeScene().buildIndex, 4) << what;
    }
}

TEST_F(manager3Test, AircraftStartAtTheRescueSpawnPointsOfTheLevelSlot) {
    struct Case {
        int aircraft, family; // family 0: stays where the scene put it
    } cases[] = {{1, 1}, {4, 1}, {8, 1}, {5, 2}, {6, 3}, {7, 3}, {9, 0}};
    for (const auto& c : cases) {
        load(41, c.aircraft);
        const GameObject& plane = *s.planes[static_cast<size_t>(c.aircraft)];
        EXPECT_TRUE(plane.activeSelf()) << c.aircraft;
        // Level 41 is slot 4, so aircraft 5, of family 2, is expected at (4, 200, 0). Aircraft 9
        // has no spawn table and remains at the origin.
        const engine::Vector3 expected = c.family ? spawnAt(c.family, 41 - 37) : engine::Vector3{};
        EXPECT_LT((plane.transform().position() - expected).magnitude(), 1e-3f) << c.aircraft;
    }
}

TEST_F(manager3Test, ACrashAfterTheMissionCompleteWindowOpensNoFailWindow) {
    load(42, 1);
    // The text shows the position within the rescues: 42 - 36 = 6.
    EXPECT_EQ(s.levelText->text(), "6");
    running().MissonComp();
    EXPECT_TRUE(running().complete);
    // The complete flag set by MissonComp() makes this call harmless; without it, both windows
    // would be open at once.
    running().Fail();
    EXPECT_TRUE(s.missionComplete->activeSelf());
    EXPECT_FALSE(s.fail->activeSelf());
    EXPECT_EQ(Keys::StarMode3(), 42);
    EXPECT_EQ(Keys::UnlockKey(43), 1);
    // Rescue progress goes to StarMode3; StarMode1 must stay as it was.
    EXPECT_EQ(Keys::StarMode1(), 0);
}

TEST_F(manager3Test, TheRescueSceneWiresItsPauseButtonAndCountsDownInItsOwnText) {
    // Must come before load(), since the level is built and started there.
    timer = true;
    load(39, 1);
    const float full = running().TimerValue;
    // Two seconds pass before letsplay(), to show that waiting on the start screen costs no
    // mission time.
    rt.advanceSeconds(2.0, kFrame);
    EXPECT_FLOAT_EQ(running().TimerValue, full) << "no countdown under the start screen";
    running().letsplay();
    EXPECT_FALSE(s.pause->activeSelf());
    rt.advanceSeconds(5.5, kFrame);
    // 20 s less the 5.5 s played leaves 14.5, shown in whole seconds as 00:14.
    EXPECT_EQ(s.countdown->text(), "00:14");
    EXPECT_EQ(s.countdown->color(), engine::Color::red());
    // build() attaches no handler to this button, so a click that pauses the game proves that the
    // manager wired it. The assertion stops the test if the click is refused.
    ASSERT_TRUE(s.pauseButton->click());
    EXPECT_TRUE(s.pause->activeSelf());
    EXPECT_TRUE(running().IsAlreadyPaused);
}

TEST_F(manager3Test, RainFallsOnTheSecondAndFifthRescueOnly) {
    for (int n = 37; n <= 46; ++n) {
        // build() leaves the rain on, so the eight dry levels pass only if the manager switches it
        // off. Counting from 37, the second and fifth rescues are 38 and 41.
        load(n, 1);
        EXPECT_EQ(s.rain->activeSelf(), n == 38 || n == 41) << n;
    }
}

// Level 44 hands out nothing, level 45 gives animation 0 to obj12 alone, and level 46 gives
// animation 1 to all four aircraft.
TEST_F(manager3Test, TheLandingFinalesHandTheirAnimationToTheAircraft) {
    struct Case {
        int level;
        int entry;    // landing animation taken; -1 none
        int aircraft; // how many of obj12, obj12a, obj12b, obj12c get it
        bool landing; // landinglvl
    } cases[] = {{44, -1, 0, false}, {45, 0, 1, true}, {46, 1, 4, true}};
    for (const auto& c : cases) {
        load(c.level, 1);
        manager3& m = running();
        EXPECT_EQ(m.landinglvl, c.landing) << c.level;
        engine::Animator* expected =
            c.entry < 0 ? nullptr
                        : s.landingAnimations[static_cast<size_t>(c.entry)]->getComponent<engine::Animator>();
        EXPECT_EQ(m.anim.get(), expected) << c.level;
        for (int i = 0; i < 4; ++i) {
            const AeroplaneController& a = *s.landingAircraft[static_cast<size_t>(i)];
            // The aircraft are filled from the front, so a count of 1 means obj12 and a count of 4
            // reaches obj12c.
            const bool handed = i < c.aircraft;
            EXPECT_EQ(a.ParentObject.get(),
                      handed ? s.landingAnimations[static_cast<size_t>(c.entry)].get() : nullptr)
                << c.level << " aircraft " << i;
            EXPECT_EQ(a.anim.get(), handed ? expected : nullptr) << c.level << " aircraft " << i;
        }
        // Each level load starts from a fresh scene's aircraft.
        for (auto& a : s.landingAircraft) {
            a->ParentObject = {};
            a->anim = {};
        }
    }
}

TEST_F(manager3Test, CompletionLogsTheRescueAndTheLastOneDisablesNext) {
    std::vector<std::string> lines;
    // Collects the log lines in a local list and keeps the former sink for the end of the test.
    auto old = engine::Log::setSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
    struct Case {
        int level;
        bool nextEnabled;
    } cases[] = {{45, true}, {46, false}};
    for (const auto& c : cases) {
        // Emptied for each case, so a line found below was logged by this level.
        lines.clear();
        load(c.level, 1);
        running().MissonComp();
        EXPECT_EQ(s.next->enabled, c.nextEnabled) << c.level;
        EXPECT_EQ(s.nextDisabled->activeSelf(), !c.nextEnabled) << c.level;
        EXPECT_EQ(Keys::StarMode3(), c.level);
        // The key after the level is written for the last rescue too: 46 stores key 47 even though
        // Next is disabled.
        EXPECT_EQ(Keys::UnlockKey(c.level + 1), 1) << c.level;
        const std::string line = "RescueLEvelComplete=" + std::to_string(c.level);
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    // The sink refers to the local list, so it must be replaced before that list goes out of
    // scope.
    engine::Log::setSink(old);
}

TEST_F(manager3Test, PauseAsksOnlyForThePauseAdAndStopsTime) {
    load(40, 1);
    running().Pause();
    EXPECT_EQ(Keys::PauseAdCallDB(), 1);
    // Unlike the race manager, whose pause raises DB as well, this one leaves it at 0.
    EXPECT_EQ(Keys::DB(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(s.pause->activeSelf());
}

TEST_F(manager3Test, ResumeKeepsFastForwardOnlyAtFullThrottle) {
    // Fast-forward outlives the pause in both fast cases. At full throttle, resuming gives 2 at
    // once; at 0.8 it gives 1. The next frame step then settles both at 1.7.
    struct Case {
        float throttle;
        bool fastForward;
        float resumed, nextFrame;
    } cases[] = {{1.0f, true, 2.0f, 1.7f}, {0.8f, true, 1.0f, 1.7f}, {1.0f, false, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        load(40, 1);
        manager3& m = running();
        if (c.fastForward) m.Speed_Up();
        s.throttle->setValue(c.throttle);
        m.Pause();
        rt.advanceFrames(1, kFrame);
        m.PauseRes();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.resumed) << c.throttle << " " << c.fastForward;
        EXPECT_FALSE(s.uiCanvas->activeSelf());
        rt.advanceFrames(1, kFrame);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.nextFrame) << c.throttle << " " << c.fastForward;
        // Ends fast-forward before the next case; load() does not reset the time scale itself.
        m.Speed_Down();
    }
}

} // namespace
