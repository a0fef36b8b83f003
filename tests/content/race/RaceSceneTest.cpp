// The race scene as a player meets it: the keys work its buttons and the start screen says
// what to do. The rescue scene shares its start screen and is checked beside it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "content/landscape/LandscapeScenes.h"
#include "content/race/RaceScene.h"
#include "content/rescue/RescueScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/state/Keys.h"

using engine::GameObject;

namespace {

// Takes the race and rescue scenes from loading to the press of PLAY and checks what the player
// sees on the way. The fixture silences the log, keeps prefs in memory and registers the
// landscapes and both modes. A test stores mode, level and aircraft in Keys, loads the scene,
// waits until the loading screen is gone and then finds objects by name. Enter is sent as a key
// held for one frame.
struct RaceScenePlay : ::testing::Test {
    engine::Runtime rt;
    RaceScenePlay() {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        // Put in place before a test stores any Keys value, so each test starts from an empty
        // store.
        rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
        content::registerLandscapes(rt.scenes());
        content::RaceScene::registerScenes(rt.scenes(), content::RaceScene::defaultRaceTable());
        content::RescueScene::registerScenes(rt.scenes(), content::RescueScene::defaultRescueTable());
    }
    // The sink is set through a static call and would outlast the fixture, so an empty one takes
    // its place.
    ~RaceScenePlay() override { engine::Log::setSink({}); }
    // Walks all objects, hidden ones included, because the tests ask activeInHierarchy about
    // things that are not showing. With equal names the first one wins.
    static GameObject* named(const std::string& name) {
        for (GameObject* g : engine::allGameObjects())
            if (g->name() == name) return g;
        return nullptr;
    }
    static std::string textOf(const char* name) {
        GameObject* g = named(name);
        auto* t = g ? g->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("(none)");
    }
    // Gives up quietly after 600 frames, 12 seconds, so the caller must still check that the start
    // screen is up. An object named LoadingScreen has to exist.
    void waitForTheStartScreen() {
        for (int i = 0; i < 600 && named("LoadingScreen")->activeInHierarchy(); ++i)
            rt.advanceFrames(1, 0.02);
    }
    void pressEnter() {
        engine::Input::setKey(engine::KeyCode::Return, true);
        rt.advanceFrames(1, 0.02);
        engine::Input::setKey(engine::KeyCode::Return, false);
        // Two more frames after the release let the effects of the press settle before anything is
        // checked.
        rt.advanceFrames(2, 0.02);
    }
};

} // namespace

TEST_F(RaceScenePlay, EnterPressesPlayAndTheScreenShowsTheTaskAndTheCoins) {
    // Stored before loadScene, so the scene finds its mode, level and aircraft when it is built.
    Keys::setmodedb(1);
    Keys::setRWhichLevel(content::RaceScene::kFirstLevel);
    Keys::setcurrentplane(1);
    Keys::setTotalScore(1234);
    rt.scenes().loadScene(content::RaceScene::kSceneNumber);
    for (int i = 0; i < 600 && named("LoadingScreen")->activeInHierarchy(); ++i)
        rt.advanceFrames(1, 0.02); // the loading screen
    ASSERT_TRUE(named("StartScreen") && named("StartScreen")->activeInHierarchy());
    EXPECT_FALSE(textOf("Objective").empty()) << "the start screen names the task";
    for (auto [card, line] : {std::pair{"Left", "Name"}, std::pair{"Right", "Facts"}}) {
        // Looked for under the start screen and not by name alone, since plain names such as
        // "Left" or "Name" could turn up elsewhere.
        GameObject* c = named("StartScreen")->child(card);
        GameObject* l = c ? c->child(line) : nullptr;
        auto* t = l ? l->getComponent<engine::Text>() : nullptr;
        ASSERT_NE(t, nullptr) << card;
        EXPECT_FALSE(t->text().empty()) << "the start screen's " << card << " card is filled in";
    }
    GameObject* box = named("CoinBox");
    GameObject* coins = box ? box->child("Coins") : nullptr;
    // Each step passes a null on, so a missing object ends in the assertion below and not in a
    // crash.
    auto* coinText = coins ? coins->getComponent<engine::Text>() : nullptr;
    ASSERT_NE(coinText, nullptr);
    EXPECT_EQ(coinText->text(), "1234") << "the HUD shows the player's coins";

    engine::Input::setKey(engine::KeyCode::Return, true);
    rt.advanceFrames(1, 0.02);
    engine::Input::setKey(engine::KeyCode::Return, false);
    rt.advanceFrames(2, 0.02);
    EXPECT_FALSE(named("StartScreen")->activeInHierarchy()) << "Enter pressed PLAY";
    GameObject* hint = named("TutorialObj");
    GameObject* hintText = hint ? hint->child("Text") : nullptr;
    auto* words = hintText ? hintText->getComponent<engine::Text>() : nullptr;
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text(), "Hold Shift (or R) for full power and take off") << "the hint names the keys";
}

// The landscape's "Birds, herds..." card sits under the start screen and showed through behind
// its objective box; it waits for PLAY and then stays its full time.
TEST_F(RaceScenePlay, TheLandscapesCardWaitsForPlayOnTheRaceAndRescueStartScreens) {
    struct Mode {
        const char* name;
        int scene;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*storeLevel)();
    };
    for (const Mode& mode : {Mode{"race", content::RaceScene::kSceneNumber,
                                  [] {
                                      Keys::setmodedb(1);
                                      Keys::setRWhichLevel(content::RaceScene::kFirstLevel);
                                  }},
                             Mode{"rescue", content::RescueScene::kSceneNumber, [] {
                                      Keys::setmodedb(2);
                                      Keys::setRescueLevels(content::RescueScene::kFirstLevel);
                                  }}}) {
        SCOPED_TRACE(mode.name);
        // The second round runs in the same Runtime, so the rescue mode has to overwrite the
        // race's stored mode before its scene loads.
        mode.storeLevel();
        Keys::setcurrentplane(1);
        rt.scenes().loadScene(mode.scene);
        waitForTheStartScreen();
        // One second more on the start screen, time in which a card that did not wait would show
        // itself.
        rt.advanceFrames(50, 0.02);
        ASSERT_TRUE(named("StartScreen") && named("StartScreen")->activeInHierarchy());
        ASSERT_NE(named("LifeCard"), nullptr);
        EXPECT_FALSE(named("LifeCard")->activeInHierarchy()) << "held back behind the start screen";

        pressEnter();
        ASSERT_FALSE(named("StartScreen")->activeInHierarchy());
        EXPECT_TRUE(named("LifeCard")->activeInHierarchy()) << "shown at PLAY";
        // 300 frames are 6 seconds, inside the card's 8. Had its time begun with the scene, the
        // second spent waiting above would count as well.
        rt.advanceFrames(300, 0.02);
        EXPECT_TRUE(named("LifeCard")->activeInHierarchy()) << "its time starts at PLAY";
        // Another 3 seconds make about 9 since PLAY, just past the 8.
        rt.advanceFrames(150, 0.02);
        EXPECT_FALSE(named("LifeCard")->activeInHierarchy()) << "and ends 8 s later";
    }
}
