/*
 * Drives the garage of the main menu: picking an aircraft directly or with the arrows, buying it,
 * and being paid for a rewarded ad. The tests store coins, ownership and the selection through
 * Keys, open the menu, call its button handlers and compare the visible objects, labels and stored
 * values. Aircraft are numbered from 1, while the lists count from 0, and aircraft 1 is owned
 * without a purchase.
 */
#include "MenuFixture.h"

using namespace menu_test;

TEST_F(MenuTest, EachAircraftShowsItsModelBarHighlightArrowsAndButtons) {
    struct Row {
        int n;
        // A pointer to member names a field without an object, so a row can be compared with the
        // bars list below.
        Ref<GameObject> MainMenu::*bar;
        bool left, right;
    };
    // Aircraft 4 and 9 share boiengpower, so nine rows need eight bars.
    const Row rows[9] = {{1, &MainMenu::fokerpower, false, true}, {2, &MainMenu::twofanpower, true, true},
                         {3, &MainMenu::m2jetpower, true, true},  {4, &MainMenu::boiengpower, true, false},
                         {5, &MainMenu::power5, true, false},     {6, &MainMenu::power6, true, false},
                         {7, &MainMenu::power7, true, false},     {8, &MainMenu::power8, true, false},
                         {9, &MainMenu::boiengpower, true, false}};
    const Ref<GameObject> MainMenu::*bars[8] = {
        &MainMenu::fokerpower, &MainMenu::twofanpower, &MainMenu::m2jetpower, &MainMenu::boiengpower,
        &MainMenu::power5,     &MainMenu::power6,      &MainMenu::power7,     &MainMenu::power8};
    Keys::setPlane(5, 1); // owned; the others are not
    openMenu();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        // Reset so the last check can tell the cases apart: showing owned aircraft 5 stores 5,
        // showing unowned 6 leaves 1.
        Keys::setcurrentplane(1);
        m().AllPlaneONDirect(r.n);
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(shown(m().displayModel(k)), k == r.n) << k;
        for (auto b : bars)
            EXPECT_EQ(shown(m().*b), b == r.bar);
        EXPECT_TRUE(shownAt(m().Selector, r.n - 1));
        EXPECT_EQ(m().Gbtnleft->interactable(), r.left);
        EXPECT_EQ(m().Gbtnright->interactable(), r.right);
        const bool owned = r.n == 1 || r.n == 5;
        EXPECT_EQ(shown(m().FlyButton), owned);
        // Buy buttons start at aircraft 2, so 2 has element 0 and 9 has element 7.
        for (int e = 0; e < 8; ++e)
            EXPECT_EQ(shownAt(m().BuyButton, e), !owned && e == r.n - 2) << e;
        EXPECT_EQ(Keys::currentplane(), owned ? r.n : 1);
    }
    // Other numbers change nothing.
    m().AllPlaneONDirect(10);
    EXPECT_TRUE(shown(m().displayModel(9)));
}

TEST_F(MenuTest, BuyingTakesThePriceOwnsTheAircraftAndUpdatesEveryLabelAtOnce) {
    struct Case {
        int coins, price, left;
    };
    // The second row pays with the exact price, which is enough and leaves 0.
    for (Case c : {Case{4000, 3000, 1000}, Case{3000, 3000, 0}}) {
        SCOPED_TRACE(c.coins);
        prices[1] = c.price; // aircraft 3
        openMenu();
        Keys::setTotalScore(c.coins);
        m().AllPlaneONDirect(3);
        m().BuyButtonFunc();
        EXPECT_EQ(Keys::TotalScore(), c.left);
        EXPECT_EQ(Keys::Plane(3), 1);
        EXPECT_EQ(Keys::currentplane(), 3);
        EXPECT_FALSE(shown(planeLock(3)));
        EXPECT_TRUE(shown(m().FlyButton));
        for (int e = 0; e < 8; ++e)
            EXPECT_FALSE(shownAt(m().BuyButton, e));
        for (auto f :
             {&MainMenu::MainText, &MainMenu::LevelText, &MainMenu::Garagetext, &MainMenu::SettingText,
              &MainMenu::customizationText, &MainMenu::stickerscustomizationText, &MainMenu::MissionText,
              &MainMenu::RaceText, &MainMenu::RescueText})
            EXPECT_EQ(label(m().*f), std::to_string(c.left));
        // Ownership outlives the pass; without this the second purchase would start with aircraft
        // 3 already owned.
        Keys::setPlane(3, 0);
    }
}

TEST_F(MenuTest, TooFewCoinsOpensTheDialogAndWritesNothing) {
    openMenu();
    m().AllPlaneONDirect(4);
    m().BuyButtonFunc();
    EXPECT_TRUE(shown(m().NotEnoughCoins));
    EXPECT_EQ(Keys::TotalScore(), 500);
    EXPECT_EQ(Keys::Plane(4), 0);
    EXPECT_EQ(Keys::currentplane(), 1);
    m().NotEnoughCoinsNO();
    EXPECT_FALSE(shown(m().NotEnoughCoins));
    // The trainer is never for sale.
    m().AllPlaneONDirect(1);
    m().BuyButtonFunc();
    EXPECT_EQ(Keys::TotalScore(), 500);
}

TEST_F(MenuTest, WithReqPlaneValueZeroTheArrowsHideTheFlyButtonEvenForOwnedAircraft) {
    Keys::setPlane(2, 1);
    openMenu();
    m().Planeright();
    EXPECT_EQ(m().PlaneValue, 2);
    // An arrow stores an owned aircraft as current but leaves the Fly button hidden; the direct
    // call further down shows it for the same aircraft.
    EXPECT_FALSE(shown(m().FlyButton));
    EXPECT_EQ(Keys::currentplane(), 2); // shown while owned
    m().Planeleft();
    EXPECT_FALSE(shown(m().FlyButton));
    m().AllPlaneONDirect(2);
    EXPECT_TRUE(shown(m().FlyButton));
    // The right arrow stops at 9, the left at 1.
    m().PlaneValue = 9;
    m().Planeright();
    EXPECT_EQ(m().PlaneValue, 9);
    m().PlaneValue = 1;
    m().Planeleft();
    EXPECT_EQ(m().PlaneValue, 1);
}

TEST_F(MenuTest, TheArrowsKeepTheFlyButtonForReqPlaneValue) {
    reqPlane = 1;
    openMenu();
    m().AllPlaneONDirect(2);
    // From 2 the arrow lands on 1, the value in reqPlane.
    m().Planeleft();
    EXPECT_TRUE(shown(m().FlyButton));
    for (int e = 0; e < 8; ++e)
        EXPECT_FALSE(shownAt(m().BuyButton, e));
}

TEST_F(MenuTest, ARewardedAdPays2000CoinsOnceAndAStaleRewardIsDiscardedAtStart) {
    Keys::setRewardWacthed(1); // left over from a run that ended before the menu paid it
    openMenu();
    EXPECT_EQ(Keys::RewardWacthed(), 0);
    EXPECT_EQ(Keys::TotalScore(), 500);
    m().FreeCash();
    EXPECT_EQ(Keys::RewardAdCallDB(), 1);
    Keys::setRewardWacthed(1);
    // Paying sets the key back to 0, so the frames after the payment add nothing: 500 + 2000 =
    // 2500.
    frame(5);
    EXPECT_EQ(Keys::TotalScore(), 2500);
    EXPECT_EQ(label(m().MainText), "2500");
    EXPECT_EQ(Keys::RewardWacthed(), 0);
}
