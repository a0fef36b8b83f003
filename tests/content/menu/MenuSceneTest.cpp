// The menu scene as built for the game: its own buttons lead from a fresh installation into a
// career level, and the first-run values are written once, never over progress.
#include <gtest/gtest.h>

#include <string>

#include "content/aircraft/AircraftAssets.h"
#include "content/career/CareerScene.h"
#include "content/menu/MenuFocus.h"
#include "content/menu/MenuScene.h"
#include "content/menu/ReachableButtons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenu.h"
#include "game/state/Keys.h"

namespace {

// Plays the menu scene through its own buttons and keys, then checks the stored Keys values, the
// panels shown and the scene reached. The fixture registers the menu and career scenes before each
// test; a test loads the menu, runs some frames and presses buttons by name. Buttons are clicked
// from inside a frame, and keys are held for one frame and released for the next. Loading and
// panel changes need frames to pass, so the order of presses and waits matters.
class MenuSceneTest : public ::testing::Test {
  protected:
    engine::Runtime rt;
    void SetUp() override {
        content::MenuScene::registerScene(rt.scenes());
        content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
    }
    // Thirty frames make a second, so frames(90) is three seconds of play.
    void frames(int n) { rt.advanceFrames(n, 1.0 / 30.0); }
    // Presses like a player: only what is shown and not covered, inside a frame.
    void press(const char* name, int waitFrames = 400) {
        // Looks again before every frame, because the button may still be behind a loading screen
        // or on a panel not yet open. 400 frames are a little over 13 seconds.
        for (int i = 0; i < waitFrames; ++i) {
            if (engine::Button* b = content::ReachableButtons::find(name)) {
                // The click comes from a behaviour's update, so whatever the button does happens
                // while a frame is running, as it would with real input.
                struct Presser : engine::Behaviour {
                    engine::Ref<engine::Button> target;
                    void onUpdate() override {
                        if (target) target->click();
                        // The Presser object is not removed here, so without this it would click
                        // again on every later frame.
                        target = nullptr;
                    }
                };
                auto& p = engine::GameObject::create("Presser").addComponent<Presser>();
                p.target = engine::Ref<engine::Button>(b);
                frames(1);
                return;
            }
            frames(1);
        }
        // FAIL returns from press only, not from the test, so the later steps still run and may
        // report failures of their own.
        FAIL() << "no button " << name << " a player could press";
    }
};

TEST_F(MenuSceneTest, TheMenusOwnButtonsLeadToTheFirstCareerLevel) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    frames(2);
    // Each press opens what holds the next button, so the order is fixed.
    for (const char* b : {"PlayGame", "Fly", "Career", "OpenMode1", "Level1", "FlyLevel1"})
        press(b);
    frames(90);
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, content::CareerScene::kSceneNumber);
    EXPECT_EQ(Keys::modedb(), 0);
    // Levels are stored counting from 0: Level1 gives 0, and Level11 in a later test gives 10.
    EXPECT_EQ(Keys::WhichLevel(), 0);
    EXPECT_EQ(Keys::currentplane(), 1);
}

TEST_F(MenuSceneTest, TheFirstRunValuesAreWrittenOnceAndNeverOverProgress) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    frames(1);
    EXPECT_EQ(Keys::TotalScore(), 500);
    EXPECT_EQ(Keys::Sound(), 1);
    EXPECT_EQ(Keys::Vib(), 1);
    EXPECT_EQ(Keys::FT(), 1);
    // Both values differ from the first-run ones, 500 and 1, so a second write on the next load
    // would be seen.
    Keys::setTotalScore(4000);
    Keys::setSound(0);
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    frames(1);
    EXPECT_EQ(Keys::TotalScore(), 4000);
    EXPECT_EQ(Keys::Sound(), 0);
}

TEST_F(MenuSceneTest, LockedLevelsCannotBePressed) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    frames(2);
    for (const char* b : {"PlayGame", "Fly", "Career", "OpenMode1"})
        press(b);
    frames(2);
    // Shows that the level page is really open; without this, the null for Level2 could just mean
    // the page never came up.
    EXPECT_NE(content::ReachableButtons::find("Level1"), nullptr);
    EXPECT_EQ(content::ReachableButtons::find("Level2"), nullptr);
}

} // namespace

namespace {

class MenuKeysTest : public MenuSceneTest {
  protected:
    // The frame after the release lets the next press of the same key count as a new one, which
    // the two Escapes in a row below need.
    void key(engine::KeyCode k) {
        engine::Input::setKey(k, true);
        frames(1);
        engine::Input::setKey(k, false);
        frames(1);
    }
    // The tests read null as "not on screen" and anything else as "shown".
    engine::GameObject* shown(const char* name) { return engine::GameObject::find(name); }
};

TEST_F(MenuKeysTest, EscapeGoesBackOnePanelAndOnTheMainPanelAsksToQuit) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    frames(100); // the loading screen is gone
    key(engine::KeyCode::Escape);
    EXPECT_NE(shown("QuitWindow"), nullptr);
    EXPECT_EQ(shown("MainPanel"), nullptr);
    key(engine::KeyCode::Escape); // "no, stay"
    EXPECT_EQ(shown("QuitWindow"), nullptr);
    EXPECT_NE(shown("MainPanel"), nullptr);
    // The second Escape must close the question, not answer it with yes.
    EXPECT_FALSE(rt.quitRequested());
    press("Settings");
    EXPECT_NE(shown("SettingsPanel"), nullptr);
    key(engine::KeyCode::Escape);
    EXPECT_EQ(shown("SettingsPanel"), nullptr);
    EXPECT_NE(shown("MainPanel"), nullptr);
}

TEST_F(MenuKeysTest, ArrowsAndTabMoveAVisibleFocusAndEnterPressesIt) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    frames(100);
    EXPECT_EQ(shown("FocusFrame"), nullptr); // no frame until a key is used
    key(engine::KeyCode::Tab);
    ASSERT_NE(shown("FocusFrame"), nullptr);
    auto* nav = engine::GameObject::findObjectOfType<content::MenuFocus>();
    ASSERT_NE(nav, nullptr);
    ASSERT_NE(nav->focused(), nullptr);
    // Walk down the right-hand column to SETTINGS and press it.
    for (int i = 0; i < 8 && nav->focused()->gameObject().name() != "PlayGame"; ++i)
        key(engine::KeyCode::Tab);
    // The walk above gives up after 8 Tabs, so a button that never gets the focus ends here
    // instead of looping for ever.
    ASSERT_EQ(nav->focused()->gameObject().name(), "PlayGame");
    key(engine::KeyCode::DownArrow);
    EXPECT_EQ(nav->focused()->gameObject().name(), "Settings");
    // Up has to undo Down; the walk then goes down once more so that Return lands on Settings.
    key(engine::KeyCode::UpArrow);
    EXPECT_EQ(nav->focused()->gameObject().name(), "PlayGame");
    key(engine::KeyCode::DownArrow);
    key(engine::KeyCode::Return);
    EXPECT_NE(shown("SettingsPanel"), nullptr);
}

} // namespace

namespace {

TEST_F(MenuSceneTest, APageALevelSceneAsksForHoldsTheLevelItNames) {
    // Level 10 done and "Next" pressed: the level scene asks for page 1 with level 11 next.
    for (int k = 1; k <= 10; ++k)
        Keys::setUnlockKey(k, 1);
    // Stored before the menu is loaded, since the scene must open the right page by itself: no
    // button is pressed before Mode1_Levels is looked for.
    Keys::setNext(1);
    Keys::setMode(1);
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    frames(100);
    EXPECT_NE(engine::GameObject::find("Mode1_Levels"), nullptr);
    press("Level11");
    frames(2);
    EXPECT_NE(engine::GameObject::find("Mode1_Levels/LevelDetails11"), nullptr);
    press("FlyLevel11");
    frames(90);
    EXPECT_EQ(Keys::WhichLevel(), 10);
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, content::CareerScene::kSceneNumber);
}

TEST_F(MenuSceneTest, TheLastLevelOfAChapterCanBeFlownBeforeTheNextChapterOpens) {
    // Stores the unlock keys 1 to 10 only, the same progress as above, but this time the player
    // walks to the page through the menu.
    for (int k = 1; k <= 10; ++k)
        Keys::setUnlockKey(k, 1);
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    frames(2);
    for (const char* b : {"PlayGame", "Fly", "Career", "OpenMode1", "Level11"})
        press(b);
    frames(2);
    // It is enough that the button can be reached; the level itself is not started here.
    EXPECT_NE(content::ReachableButtons::find("FlyLevel11"), nullptr);
}

} // namespace

namespace {

TEST_F(MenuSceneTest, PaintChosenInTheMenuIsOnTheAircraftFlownInTheLevel) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    frames(2);
    for (const char* b : {"PlayGame", "Paint", "Paint4", "Decal3", "Back", "Fly", "Career", "OpenMode1",
                          "Level1", "FlyLevel1"})
        press(b);
    frames(90);
    ASSERT_EQ(rt.scenes().activeScene().buildIndex, content::CareerScene::kSceneNumber);
    engine::GameObject* plane = engine::GameObject::find("FokerOBJ");
    ASSERT_NE(plane, nullptr);
    // The materials are fetched by aircraft number, here 1, and compared below with those on the
    // plane in the level.
    const auto& paint = content::AircraftAssets::paintMaterial(1);
    const auto& decal = content::AircraftAssets::decalMaterial(1);
    // Button numbers start at 1 and the lists at 0, so Paint4 is entry 3 and Decal3 is entry 2.
    EXPECT_EQ(paint->getTexture("_DetailAlbedoMap"), content::AircraftAssets::paintSchemes(1)[3]);
    EXPECT_EQ(decal->getTexture("_DeltaAlbedoMap"), content::AircraftAssets::decalTextures(1)[2]);
    // The right textures on the two materials prove nothing if the plane wears others, so its
    // renderers must use these very materials, at least once each.
    bool painted = false, decaled = false;
    for (auto* r : plane->getComponentsInChildren<engine::Renderer>(true))
        for (const auto& m : r->sharedMaterials()) {
            painted = painted || m == paint;
            decaled = decaled || m == decal;
        }
    EXPECT_TRUE(painted);
    EXPECT_TRUE(decaled);
}

} // namespace

TEST_F(MenuSceneTest, TheGarageLineSaysAnAircraftIsOursOnceItIsBought) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    frames(2);
    // Set after the menu has loaded, because a first run writes its own 500 coins.
    Keys::setTotalScore(5000);
    // Finds the line afresh on each call, since buying changes it, and gives a readable word
    // instead of a null when it is missing.
    auto detail = [] {
        engine::GameObject* g = engine::GameObject::find("Detail");
        auto* t = g ? g->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("(no line)");
    };
    for (const char* b : {"PlayGame", "Thumb2"})
        press(b);
    frames(2);
    EXPECT_EQ(detail(), "Price 3000 coins");
    press("Buy2");
    frames(2);
    // 5000 coins less the price of 3000.
    EXPECT_EQ(Keys::TotalScore(), 2000);
    EXPECT_EQ(detail(), "In your hangar");
}
