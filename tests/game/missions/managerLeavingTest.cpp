// Restart, next level, skip and the ways back to the menu.
#include "managerTestScene.h"

using namespace career_test;

namespace {
// The respawn values are stored as 4 and 2 so that finding them at zero later shows they were
// cleared and had not simply been zero all along.
class managerLeaving : public CareerSceneTest {
  protected:
    void startAt(int level) {
        Keys::setrespawnvalue(4);
        Keys::setrespawnvalue1(2);
        Keys::setTotalScore(500);
        loadCareer(level, 1);
        seconds(3.0);
    }
    // Finds the running level by three tests together: the name prefix, a manager component and
    // being active. With no match the returned reference is empty, which the callers assert on
    // before reading the name.
    Ref<GameObject> activeLevel() {
        for (GameObject* g : engine::allGameObjects())
            if (g->name().rfind("Level", 0) == 0 && g->getComponent<manager>() && g->activeSelf())
                return g->ref();
        return {};
    }
};
} // namespace

TEST_F(managerLeaving, NextStoresTheFollowingLevelAndItsMenuPage) {
    struct Case {
        // The pairs sit around the page changes: 8 to 9 stays on page 0, 9 to 10 moves to page 1,
        // 14 to 15 to page 2 and 19 to 20 to page 3.
        int from, to, mode;
    } cases[] = {{0, 1, 0}, {8, 9, 0}, {9, 10, 1}, {14, 15, 2}, {19, 20, 3}, {23, 24, 3}};
    for (const auto& c : cases) {
        startAt(c.from);
        running().MissonComp();
        frame();
        ASSERT_TRUE(s.cNext->click()) << c.from;
        EXPECT_EQ(Keys::WhichLevel(), c.to) << c.from;
        EXPECT_EQ(Keys::Mode(), c.mode) << c.from;
        // Next is raised by the button and dropped again once the new level starts, so it has to
        // be read before the frames below run.
        EXPECT_EQ(Keys::Next(), 1) << c.from;
        EXPECT_EQ(Keys::respawnvalue(), 0);
        EXPECT_EQ(Keys::respawnvalue1(), 0);
        EXPECT_EQ(Keys::CurrentLevelNumber(), c.to);
        EXPECT_TRUE(active(s.loadingscreen));
        EXPECT_FALSE(running().IsAlreadyPaused);

        // The career scene comes back on a later frame, running the new level.
        frame(3);
        EXPECT_EQ(rt.scenes().activeScene().buildIndex, 2);
        auto lvl = activeLevel();
        ASSERT_TRUE(lvl) << c.from;
        EXPECT_EQ(lvl->name(), "Level" + std::to_string(c.to));
        EXPECT_EQ(Keys::Next(), 0) << "a level start clears the request";
    }
}

TEST_F(managerLeaving, SkipUnlocksTheNextLevelWithoutStarsOrCoins) {
    struct Case {
        int from, to, mode;
    } cases[] = {{9, 10, 1}, {14, 15, 2}, {23, 24, 3}};
    for (const auto& c : cases) {
        // Stored again for each case, so an unchanged 2 and the 500 coins from startAt show that
        // Skip goes round the completion's payment and star mark.
        Keys::setStarMode1(2);
        startAt(c.from);
        running().Skip();
        EXPECT_EQ(Keys::UnlockKey(c.from + 1), 1) << c.from;
        EXPECT_EQ(Keys::WhichLevel(), c.to);
        EXPECT_EQ(Keys::Mode(), c.mode);
        EXPECT_EQ(Keys::Next(), 1);
        EXPECT_EQ(Keys::StarMode1(), 2);
        EXPECT_EQ(Keys::TotalScore(), 500);
        auto lvl = activeLevel(); // an immediate load between frames
        ASSERT_TRUE(lvl);
        EXPECT_EQ(lvl->name(), "Level" + std::to_string(c.to));
    }
}

TEST_F(managerLeaving, SkipFromTheLastLevelStaysOnARealLevel) {
    startAt(24);
    running().Skip();
    // The unlock key still goes one past the end, but the level to load is held at 24, so the
    // reload finds a real level.
    EXPECT_EQ(Keys::UnlockKey(25), 1);
    EXPECT_EQ(Keys::WhichLevel(), 24);
    EXPECT_EQ(Keys::Mode(), 3);
    auto lvl = activeLevel();
    ASSERT_TRUE(lvl);
    EXPECT_EQ(lvl->name(), "Level24");
}

TEST_F(managerLeaving, RestartReloadsTheSameLevel) {
    startAt(6);
    running().Fail();
    frame();
    // The press happens inside a frame, and the reloaded level can be looked up straight
    // afterwards without running another one.
    ASSERT_TRUE(pressDuringFrame(s.fRestart));
    EXPECT_EQ(Keys::WhichLevel(), 6);
    auto lvl = activeLevel();
    ASSERT_TRUE(lvl);
    EXPECT_EQ(lvl->name(), "Level6");
    frame();
    // The failure had frozen the game, so the restarted level has to bring the time scale back to
    // 1.
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(managerLeaving, MenuButtonsLoadTheMenuAtNormalSpeed) {
    startAt(5);
    running().MissonComp();
    frame();
    ASSERT_EQ(timeScale(), 0.0f);
    ASSERT_TRUE(s.cMenu->click());
    EXPECT_TRUE(running().isad);
    // Speed is restored by the click itself, before the menu scene has loaded; otherwise the menu
    // would inherit the frozen time scale.
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(Keys::CurrentLevelNumber(), 5);
    EXPECT_EQ(Keys::mainmenubtnactive(), 1);
    frame(3);
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, 1);

    // Cleared so that the second half proves the pause window's menu button sets the flag too.
    Keys::setmainmenubtnactive(0);
    startAt(5);
    running().Pause();
    frame();
    ASSERT_TRUE(s.pMenu->click());
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(Keys::mainmenubtnactive(), 1);
    frame(3);
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, 1);
}
