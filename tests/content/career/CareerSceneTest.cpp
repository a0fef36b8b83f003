// The career scene as the managers and the contact handler find it: the stored level's object
// is the only live one, its manager carries the table's flags, and every tagged object the
// level code looks up is there.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/career/CareerScene.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/missions/manager.h"

namespace {

struct CareerSceneFixture : ::testing::Test {
    engine::Runtime rt;
    CareerSceneFixture() {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
        content::registerLandscapes(rt.scenes());
        content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
    }
    ~CareerSceneFixture() override { engine::Log::setSink({}); }

    void open(int levelIndex) {
        engine::Prefs::setInt("modedb", 0);
        engine::Prefs::setInt("WhichLevel", levelIndex);
        engine::Prefs::setInt("currentplane", 1);
        rt.scenes().loadScene(content::CareerScene::kSceneNumber);
        rt.advanceFrames(5, 0.02);
    }

    static engine::GameObject* named(const std::string& name) {
        for (engine::GameObject* g : engine::allGameObjects())
            if (g->name() == name) return g;
        return nullptr;
    }
};

} // namespace

TEST_F(CareerSceneFixture, OnlyTheStoredLevelRunsWithItsTableFlags) {
    open(6);
    ASSERT_NE(manager::instance.get(), nullptr);
    EXPECT_EQ(manager::instance->gameObject().name(), "Level7");
    EXPECT_TRUE(manager::instance->FireFightee);
    int live = 0;
    for (int i = 1; i <= 25; ++i) {
        engine::GameObject* level = named("Level" + std::to_string(i));
        ASSERT_NE(level, nullptr) << i;
        live += level->activeSelf() ? 1 : 0;
        auto* m = level->getComponent<manager>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->LevelNames.size(), 25u);
        EXPECT_EQ(m->planes.size(), 10u);
    }
    EXPECT_EQ(live, 1);
    // The goods level arms its own drop, as the career contact handler never does.
    auto* goods = named("Level8")->getComponent<manager>();
    EXPECT_TRUE(goods->Goods);
    EXPECT_TRUE(goods->DropArea);
    // Another level's route stays out of the world.
    EXPECT_FALSE(named("Level1")->activeInHierarchy());
}

TEST_F(CareerSceneFixture, EveryLookedUpTagAndTheWindowsAreInTheScene) {
    open(0);
    std::set<std::string> tags;
    for (engine::GameObject* g : engine::allGameObjects())
        tags.insert(std::string(g->tag()));
    for (const char* t :
         {"CPS",        "Noti",   "LandingSound", "MC",     "Fail",     "Pause",  "CockCamera",
          "Cambtn",     "CWater", "WaterC",       "Player", "NCanvas",  "hd",     "LGS",
          "MainCamera", "Power",  "Speed",        "Alti",   "HUDPANEL", "CAMOBJ", "LandingRunWay"})
        EXPECT_TRUE(tags.count(t)) << t;
    // Flying: the windows are hidden, the controls shown, the chosen aircraft placed on its runway.
    EXPECT_EQ(engine::GameObject::findWithTag("MC"), nullptr);
    EXPECT_EQ(engine::GameObject::findWithTag("Fail"), nullptr);
    EXPECT_NE(engine::GameObject::find("NormanlCanvas"), nullptr);
    engine::GameObject* plane = engine::GameObject::findWithTag("Player");
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(manager::instance.get(), nullptr);
    EXPECT_EQ(plane, manager::instance->planes[1].get());
    EXPECT_NEAR(plane->transform().position().y -
                    manager::instance->spawnpointplane1->transform().position().y,
                0.0f, 3.0f);
}
