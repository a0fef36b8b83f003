/*
 * Opens the main menu from prepared stored values and checks what it shows: locks, stars, level
 * pages, the mode carousel, the loading overlay and the move to a level scene. Keys that decide
 * locks and lists are written before openMenu, because the menu works them out as it starts. Some
 * loops open it again for each row, and values stored by an earlier pass stay unless they are
 * reset. Delays are checked by advancing time to just before and just after the expected moment.
 */
#include "MenuFixture.h"

#include "engine/audio/AudioListener.h"

using namespace menu_test;

TEST_F(MenuTest, AFreshInstallationShowsAircraftOneWith500CoinsAndOnlyTheFirstLevels) {
    openMenu();
    EXPECT_EQ(m().PlaneValue, 1);
    EXPECT_TRUE(shown(m().FokerOBJ));
    for (int n = 2; n <= 9; ++n)
        EXPECT_FALSE(shown(m().displayModel(n))) << n;
    EXPECT_EQ(Keys::currentplane(), 1);
    EXPECT_EQ(Keys::TotalScore(), 500);
    for (auto* t : {&m().MainText, &m().Garagetext, &m().RescueText})
        EXPECT_EQ(label(*t), "500");
    EXPECT_EQ(Keys::Sound(), 1);
    EXPECT_EQ(Keys::Vib(), 1);
    EXPECT_TRUE(m().sound);
    EXPECT_TRUE(m().vib);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(Keys::joysticktiltcontrol(), 0);
    EXPECT_TRUE(shown(m().btt));
    EXPECT_EQ(Keys::Oncetimeon(), 1);
    EXPECT_EQ(Keys::FT(), 1);
    EXPECT_TRUE(shown(m().racemodelock));
    EXPECT_FALSE(shown(m().racemodetutofinger));
    EXPECT_TRUE(shown(m().rescuemodelock));
    // A button and its lock share an index and are opposites: a closed level has the button off
    // and the lock shown.
    for (size_t e = 0; e < m().ButtonsInterc.size(); ++e) {
        EXPECT_FALSE(m().ButtonsInterc[e]->interactable()) << e;
        EXPECT_TRUE(shownAt(m().locks, static_cast<int>(e))) << e;
    }
    for (auto& b : m().ButtonsIntercracemode)
        EXPECT_FALSE(b->interactable());
    for (auto& b : m().UnlockRescuemode)
        EXPECT_FALSE(b->interactable());
    for (int n = 2; n <= 9; ++n)
        EXPECT_TRUE(shown(planeLock(n))) << n;
    EXPECT_FALSE(shownAt(m().LevelDetails, 0));
    EXPECT_TRUE(shown(m().Loading));
    // The opening overlay is gone by now; tests that check a later overlay wait 3.5 s first for
    // that reason.
    seconds(3.1);
    EXPECT_FALSE(shown(m().Loading));
}

TEST_F(MenuTest, NextOpensTheStoredPageOfTheLevelListOnlyForPagesZeroToThree) {
    struct Case {
        int mode;
        bool opens;
    };
    for (Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, true}, Case{4, false},
                   Case{-1, false}, Case{5, false}}) {
        SCOPED_TRACE(c.mode);
        // Set again for each row, because a page that opens puts both keys back to 0.
        Keys::setNext(1);
        Keys::setMode(c.mode);
        openMenu();
        const Ref<GameObject> pages[4] = {m().Mode0_Levels, m().Mode1_Levels, m().Mode2_Levels,
                                          m().Mode3_Levels};
        EXPECT_EQ(shown(m().mainMenu), !c.opens);
        EXPECT_EQ(shown(m().Levels), c.opens);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(shown(pages[p]), c.opens && p == c.mode) << p;
        EXPECT_FALSE(shown(m().Mode5_Levels));
        // A refused page leaves both keys as they were: mode 5 keeps Next 1 and Mode 5.
        EXPECT_EQ(Keys::Next(), c.opens ? 0 : 1);
        EXPECT_EQ(Keys::Mode(), c.opens ? 0 : c.mode);
    }
}

TEST_F(MenuTest, RaceAndRescueUnlockForGoodFromTheStoredCareerLevel) {
    struct Case {
        int whichLevel;
        bool race, rescue;
    };
    // The rows sit on both sides of the limits: race opens at 5 and not at 4, rescue at 10 and not
    // at 9.
    for (Case c : {Case{4, false, false}, Case{5, true, false}, Case{9, true, false}, Case{10, true, true}}) {
        SCOPED_TRACE(c.whichLevel);
        // The unlocks are stored, so each row has to clear both before it can test its own level.
        Keys::setracemodelockremove(0);
        Keys::setrescuemodelockremove(0);
        Keys::setWhichLevel(c.whichLevel);
        openMenu();
        EXPECT_EQ(Keys::racemodelockremove(), c.race ? 1 : 0);
        EXPECT_EQ(shown(m().racemodelock), !c.race);
        EXPECT_EQ(shown(m().racemodetutofinger), c.race);
        EXPECT_EQ(shown(m().rescuemodelock), !c.rescue);
        // Choosing an earlier level later keeps the modes open.
        Keys::setWhichLevel(0);
        openMenu();
        EXPECT_EQ(shown(m().racemodelock), !c.race);
        EXPECT_EQ(shown(m().rescuemodelock), !c.rescue);
    }
}

TEST_F(MenuTest, LevelListsOpenEachUnlockedElementAndMarkTheLevelBefore) {
    // Career: levels 1..3 done (keys "1" to "3"); race: every race done ("26".."36");
    // rescue: the last one done ("38".."46" and StarMode3 46).
    for (int k = 1; k <= 3; ++k)
        Keys::setUnlockKey(k, 1);
    for (int k = 26; k <= 36; ++k)
        Keys::setUnlockKey(k, 1);
    for (int k = 38; k <= 46; ++k)
        Keys::setUnlockKey(k, 1);
    Keys::setStarMode1(24); // the last career level, without its key walk: no extra star
    Keys::setStarMode2(35);
    Keys::setStarMode3(46);
    openMenu();
    for (int e = 0; e < 24; ++e) {
        SCOPED_TRACE(e);
        // Key k opens element k - 1: keys 1 to 3 open elements 0 to 2, and element 3 is the first
        // closed one.
        const bool open = e < 3;
        EXPECT_EQ(m().ButtonsInterc[static_cast<size_t>(e)]->interactable(), open);
        EXPECT_EQ(shownAt(m().locks, e), !open);
        EXPECT_EQ(shownAt(m().Stars, e), open);
    }
    EXPECT_TRUE(shownAt(m().Stars, 24)); // "StarMode1" 24 with an open key shows the last star
    for (int e = 0; e <= 10; ++e) {
        EXPECT_TRUE(m().ButtonsIntercracemode[static_cast<size_t>(e)]->interactable()) << e;
        EXPECT_FALSE(shownAt(m().locksracemode, e)) << e;
        EXPECT_TRUE(shownAt(m().StarsRace, e)) << e;
    }
    // Nine keys but ten stars: the last one, element 9, comes from StarMode3 being 46.
    for (int e = 0; e <= 9; ++e)
        EXPECT_TRUE(shownAt(m().StarsRescue, e)) << e;
}

TEST_F(MenuTest, TheExtraStarNeedsBothAnOpenKeyAndTheLastLevelStored) {
    Keys::setStarMode2(35); // no race key open: the walk never reaches the extra-star test
    Keys::setUnlockKey(38, 1);
    // One short of 46, so the last star must stay hidden while key 38 still shows the first.
    Keys::setStarMode3(45);
    openMenu();
    EXPECT_FALSE(shownAt(m().StarsRace, 10));
    EXPECT_TRUE(shownAt(m().StarsRescue, 0));
    EXPECT_FALSE(shownAt(m().StarsRescue, 9));
    // A lock that was open in the scene is closed again; a star keeps its scene state.
    EXPECT_TRUE(shownAt(m().RescueLockmode, 1));
}

TEST_F(MenuTest, CheckStarsShowsEachModesElementsUpToItsStoredLevelAndNeverHides) {
    openMenu();
    // Made visible by hand and beyond the ranges stored below, so it shows that nothing gets
    // hidden.
    m().Stars[47]->setActive(true);
    Keys::setStarMode1(3);
    Keys::setStarMode2(27);
    Keys::setStarMode3(40);
    m().CheckStars();
    for (int k = 0; k < 48; ++k) {
        // The three modes share one list of 48, each from its own start up to its stored level
        // less one: 3 gives 0 to 2, 27 gives 25 to 26, 40 gives 38 to 39.
        const bool expected = (k <= 2) || (k >= 25 && k <= 26) || (k >= 38 && k <= 39) || k == 47;
        EXPECT_EQ(shownAt(m().Stars, k), expected) << k;
    }
}

TEST_F(MenuTest, CarouselRowsAndArrows) {
    openMenu();
    struct Row {
        int value;
        Ref<GameObject> MainMenu::*entry;
        Ref<GameObject> MainMenu::*tag;
        bool left, right;
    };
    // The carousel order is not the order of the field names: value 2 shows Mode5 under the tag of
    // Mode1, and value 3 shows Mode2. Five entries therefore share four tags.
    const Row rows[5] = {{1, &MainMenu::Mode1, &MainMenu::Mode1Tag, false, true},
                         {2, &MainMenu::Mode5, &MainMenu::Mode1Tag, true, true},
                         {3, &MainMenu::Mode2, &MainMenu::Mode2Tag, true, true},
                         {4, &MainMenu::Mode3, &MainMenu::Mode3Tag, true, true},
                         {5, &MainMenu::Mode4, &MainMenu::Mode4Tag, true, false}};
    auto check = [&](const Row& r) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(m().modeValue, r.value);
        for (auto e :
             {&MainMenu::Mode1, &MainMenu::Mode2, &MainMenu::Mode3, &MainMenu::Mode4, &MainMenu::Mode5})
            EXPECT_EQ(shown(m().*e), e == r.entry);
        for (auto t : {&MainMenu::Mode1Tag, &MainMenu::Mode2Tag, &MainMenu::Mode3Tag, &MainMenu::Mode4Tag})
            EXPECT_EQ(shown(m().*t), t == r.tag);
        EXPECT_EQ(m().Lvlbtnleft->interactable(), r.left);
        EXPECT_EQ(m().Lvlbtnright->interactable(), r.right);
    };
    // Opening the menu leaves the value at 1, so the first step right gives 2, which is rows[1].
    for (int v = 2; v <= 5; ++v) {
        m().modeRight();
        check(rows[v - 1]);
    }
    for (int v = 4; v >= 1; --v) {
        m().modeLeft();
        check(rows[v - 1]);
    }
    m().modeLeft(); // at 1 nothing moves
    check(rows[0]);
}

TEST_F(MenuTest, CarouselLocksOpenWithTheirLevels) {
    Keys::setUnlockKey(11, 1);
    Keys::setUnlockKey(20, 1);
    openMenu();
    EXPECT_FALSE(shown(m().Mode2Lock));
    EXPECT_TRUE(shown(m().Mode3Lock)); // "16" is not open: the lock keeps its state
    EXPECT_FALSE(shown(m().Mode4Lock));
}

TEST_F(MenuTest, AircraftSevenToNineCannotEnterRaceOrRescue) {
    openMenu();
    for (int plane : {6, 7}) {
        SCOPED_TRACE(plane);
        // Put back for each pass, since a check that fits closes the modes panel and opens its
        // level panel.
        m().ModesPanel->setActive(true);
        m().RaceLevelPanel->setActive(false);
        m().Rescuelevelpanel->setActive(false);
        m().PlaneValue = plane;
        m().Boeingplanecheck();
        m().Boeingplusplanescheck();
        const bool fits = plane < 7;
        EXPECT_EQ(shown(m().RaceLevelPanel), fits);
        EXPECT_EQ(shown(m().Rescuelevelpanel), fits);
        EXPECT_EQ(shown(m().BoeingNotice), !fits);
        EXPECT_EQ(shown(m().BoiengRescueNotice), !fits);
        EXPECT_EQ(shown(m().ModesPanel), !fits);
    }
}

TEST_F(MenuTest, LoadingALevelWritesTheModesKeysAndLoadsItsSceneAfterTheDelay) {
    struct Case {
        // A pointer to a member function lets the rows run the three loaders through the same
        // steps.
        void (MainMenu::*load)(int);
        int index;
        std::string_view key;
        double delay;
        int mode, scene;
    };
    for (Case c : {Case{&MainMenu::loadlevel, 7, "WhichLevel", 2.0, 0, 2},
                   Case{&MainMenu::loadlevelracemode, 30, "RWhichLevel", 1.0, 1, 3},
                   Case{&MainMenu::LoadRescueLevelmode, 40, "RescueLevels", 1.0, 2, 4}}) {
        SCOPED_TRACE(c.scene);
        openMenu();
        seconds(3.5);
        // Values that no row expects: 4 must turn to 0 at once, while 9 must stay in modedb until
        // the delay is over.
        Keys::setrespawnvalue(4);
        Keys::setmodedb(9);
        (m().*c.load)(c.index);
        (m().*c.load)(c.index); // a second press loads nothing more
        EXPECT_EQ(Keys::respawnvalue(), 0);
        EXPECT_EQ(engine::Prefs::getInt(c.key), c.index);
        EXPECT_TRUE(shown(m().Loading));
        // For loadlevel this is 1.9 s, with nothing requested yet; the 0.15 s below then crosses
        // the 2 s mark.
        seconds(c.delay - 0.1);
        EXPECT_EQ(Keys::modedb(), 9);
        EXPECT_EQ(m().requestedScene(), -1);
        EXPECT_EQ(rt.scenes().activeScene().buildIndex, 1);
        seconds(0.15);
        EXPECT_EQ(Keys::modedb(), c.mode);
        frame(3);
        EXPECT_EQ(rt.scenes().activeScene().buildIndex, c.scene);
        // One loaded scene means the menu's scene was unloaded and the second press added none.
        EXPECT_EQ(rt.scenes().loadedScenes().size(), 1u);
    }
}

TEST_F(MenuTest, GarageBackDropsTheOverlayAfterTwoSecondsAndOpensTheLevelsAfterSeven) {
    openMenu();
    seconds(3.5);
    m().Play();
    EXPECT_TRUE(shown(m().Garage));
    m().GarageBack();
    EXPECT_TRUE(shown(m().Loading));
    EXPECT_FALSE(shown(m().FokerOBJ));
    // Counted from GarageBack, the checks fall at 1.9, 2.1, 6.9 and 7.1 s, around the marks at 2
    // and 7.
    seconds(1.9);
    EXPECT_TRUE(shown(m().Loading));
    seconds(0.2);
    EXPECT_FALSE(shown(m().Loading));
    seconds(4.8);
    EXPECT_FALSE(shown(m().Levels));
    EXPECT_TRUE(shown(m().Garage));
    seconds(0.2);
    EXPECT_TRUE(shown(m().Levels));
    EXPECT_FALSE(shown(m().Garage));
}
