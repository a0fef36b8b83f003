// The rescue manager runs the steps it shares with the career manager under its own rules: its
// level key and page rules, its spawn table, its completion guard, its countdown text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

using engine::GameObject;
using engine::Ref;

namespace {

constexpr double kFrame = 1.0 / 64.0;
constexpr int kRescueLevels = 10;

std::string landscapeName(int slot) {
    return "RescueLandscape" + std::to_string(slot);
}

engine::Vector3 spawnAt(int family, int slot) {
    return {static_cast<float>(slot), 100.0f * static_cast<float>(family), 0.0f};
}

// A rescue level scene (scene number 4) with the one level object of the stored level.
class manager3Test : public ::testing::Test {
  protected:
    struct Objects {
        std::vector<Ref<GameObject>> planes;
        Ref<GameObject> missionComplete, fail, pause, uiCanvas, normalCanvas;
        Ref<engine::Button> pauseButton;
        Ref<engine::Text> countdown, levelText;
    } s;
    bool timer = false;

    void SetUp() override {
        rt.scenes().registerScene(1, "mainmenu", [](engine::Scene&) { GameObject::create("MenuRoot"); });
        rt.scenes().registerScene(4, "rescue", [this](engine::Scene&) { build(); });
        for (int slot = 0; slot < kRescueLevels; ++slot)
            rt.scenes().registerScene(100 + slot, landscapeName(slot), [](engine::Scene&) {});
    }

    void load(int level, int aircraft) {
        Keys::setGameMode(state::GameMode::Rescue);
        Keys::setRescueLevels(level);
        Keys::setcurrentplane(aircraft);
        rt.scenes().loadScene(4);
        rt.advanceFrames(1, kFrame);
    }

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
        s = Objects{};
        s.normalCanvas = object("NormanlCanvas", nullptr, tags::NCanvas);
        s.normalCanvas->addComponent<engine::Canvas>();
        s.pauseButton = button("Pausebtn", s.normalCanvas.get());
        s.countdown =
            Ref<engine::Text>(&object("TimeTxt", s.normalCanvas.get())->addComponent<engine::Text>());
        s.uiCanvas = object("UICanvas");
        s.missionComplete = object("MissionComplete", s.uiCanvas.get(), tags::MC);
        s.fail = object("FailWindow", s.uiCanvas.get(), tags::Fail);
        s.pause = object("PauseWindow", s.uiCanvas.get(), tags::Pause);
        s.levelText = Ref<engine::Text>(&object("levelText", s.uiCanvas.get())->addComponent<engine::Text>());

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
                spawns[static_cast<size_t>(f)].push_back(p);
            }

        auto level = object("Level" + std::to_string(Keys::RescueLevels()));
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
        m.levelText = s.levelText;
        m.Timer = timer;
        m.TimerValue = 20.0f;
        level->setActive(true);
    }
};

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
        EXPECT_EQ(Keys::UnlockKey(c.to), c.op == Op::Skip ? 1 : 0) << what;
        EXPECT_EQ(Keys::WhichLevel(), 3) << "the career level stays " << what;
        Keys::setUnlockKey(c.to, 0);
        rt.advanceFrames(3, kFrame);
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
        const engine::Vector3 expected = c.family ? spawnAt(c.family, 41 - 37) : engine::Vector3{};
        EXPECT_LT((plane.transform().position() - expected).magnitude(), 1e-3f) << c.aircraft;
    }
}

TEST_F(manager3Test, ACrashAfterTheMissionCompleteWindowOpensNoFailWindow) {
    load(42, 1);
    EXPECT_EQ(s.levelText->text(), "6");
    running().MissonComp();
    EXPECT_TRUE(running().complete);
    running().Fail();
    EXPECT_TRUE(s.missionComplete->activeSelf());
    EXPECT_FALSE(s.fail->activeSelf());
    EXPECT_EQ(Keys::StarMode3(), 42);
    EXPECT_EQ(Keys::UnlockKey(43), 1);
    EXPECT_EQ(Keys::StarMode1(), 0);
}

TEST_F(manager3Test, TheRescueSceneWiresItsPauseButtonAndCountsDownInItsOwnText) {
    timer = true;
    load(39, 1);
    EXPECT_FALSE(s.pause->activeSelf());
    rt.advanceSeconds(5.5, kFrame);
    EXPECT_EQ(s.countdown->text(), "00:14");
    EXPECT_EQ(s.countdown->color(), engine::Color::red());
    ASSERT_TRUE(s.pauseButton->click());
    EXPECT_TRUE(s.pause->activeSelf());
    EXPECT_TRUE(running().IsAlreadyPaused);
}

} // namespace
