/*
 * Covers the menu's settings, the quit dialog, the outside links and a few small sticker and
 * toggle components. The tests press a handler and then look at the stored key, the device or what
 * is shown. The scheme markers need a frame as well, since they follow the stored key from frame
 * to frame.
 */
#include "MenuFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/device/FakeDevice.h"
#include "game/menu/Stickerget.h"
#include "game/menu/Wing_Sticker.h"
#include "game/menu/togglebtn.h"

using namespace menu_test;

TEST_F(MenuTest, SoundTwiceReturnsToTheStartAndVibrationOnAFreshInstallWritesZero) {
    openMenu();
    m().SoundFunc();
    EXPECT_EQ(Keys::Sound(), 0);
    EXPECT_TRUE(engine::AudioListener::pause());
    m().SoundFunc();
    EXPECT_EQ(Keys::Sound(), 1);
    EXPECT_FALSE(engine::AudioListener::pause());
    // Vibration is stored as 1 on a fresh install, so the first press turns it to 0.
    m().VibRationFunc();
    EXPECT_EQ(Keys::Vib(), 0);
    EXPECT_FALSE(m().vib);
}

TEST_F(MenuTest, SchemeMarkersFollowTheStoredSchemeEveryFrame) {
    struct Case {
        int stored;
        bool btt, bt3, tt3; // after a frame, from all-shown markers
    };
    for (Case c : {Case{0, true, true, false}, Case{1, true, true, false}, Case{2, false, true, true},
                   Case{5, true, true, true}}) {
        SCOPED_TRACE(c.stored);
        openMenu();
        // All three start visible so that a hidden one shows what the frame did: schemes 0 and 1
        // hide tt3, 2 hides btt and 5 hides none.
        for (auto f : {&MainMenu::btt, &MainMenu::bt3, &MainMenu::tt3})
            (m().*f)->setActive(true);
        Keys::setjoysticktiltcontrol(c.stored);
        frame();
        EXPECT_EQ(shown(m().btt), c.btt);
        EXPECT_EQ(shown(m().bt3), c.bt3);
        EXPECT_EQ(shown(m().tt3), c.tt3);
    }
}

TEST_F(MenuTest, JoystickAfterButtonsKeepsTheButtonFrame) {
    openMenu();
    m().NormalButtonsOn();
    EXPECT_EQ(Keys::joysticktiltcontrol(), 0);
    m().joystickbuttonon();
    frame();
    EXPECT_EQ(Keys::joysticktiltcontrol(), 1);
    // Scheme 1 has no marker of its own among these three: btt stays visible, as it does for
    // scheme 0.
    EXPECT_TRUE(shown(m().btt));
    EXPECT_FALSE(shown(m().bt3));
    EXPECT_FALSE(shown(m().tt3));
    m().tiltbuttonon();
    frame();
    EXPECT_EQ(Keys::joysticktiltcontrol(), 2);
    EXPECT_TRUE(shown(m().tt3));
    EXPECT_FALSE(shown(m().btt));
}

TEST_F(MenuTest, SettingsAndQuitHideTheAircraftAndBringItBack) {
    openMenu();
    m().settingwindowFunc();
    EXPECT_TRUE(shown(m().settingWindow));
    EXPECT_FALSE(shown(m().mainMenu));
    EXPECT_FALSE(shown(m().FokerOBJ));
    m().SettingBack();
    EXPECT_FALSE(shown(m().settingWindow));
    EXPECT_TRUE(shown(m().FokerOBJ));
    m().QuitFunc();
    EXPECT_TRUE(shown(m().QuitWindow));
    EXPECT_FALSE(shown(m().FokerOBJ));
    m().QuitNo();
    EXPECT_FALSE(shown(m().QuitWindow));
    EXPECT_TRUE(shown(m().mainMenu));
    EXPECT_TRUE(shown(m().FokerOBJ));
    m().QuitYes();
    EXPECT_TRUE(rt.quitRequested());
}

TEST_F(MenuTest, TheLinksOpenSecurePagesThroughTheDevice) {
    auto* fake = new engine::FakeDevice();
    // Ownership passes to install; the raw pointer is kept to read the opened pages and is valid
    // just while the fake is installed.
    auto previous = engine::Device::install(std::unique_ptr<engine::Device>(fake));
    openMenu();
    m().showPrivacyClicked();
    m().MoreGames();
    // ASSERT stops the test here on a wrong count, before the two reads by index.
    ASSERT_EQ(fake->openedURLs().size(), 2u);
    EXPECT_EQ(fake->openedURLs()[0], MainMenu::kPrivacyPolicyUrl);
    EXPECT_EQ(fake->openedURLs()[1], MainMenu::kDeveloperPageUrl);
    // rfind from position 0 matches only at the start, so it acts as a prefix test.
    for (const std::string& u : fake->openedURLs())
        EXPECT_EQ(u.rfind("https://", 0), 0u) << u;
    engine::Device::install(std::move(previous));
}

TEST_F(MenuTest, TheToggleHidesThenShowsItsListAndTheSingleStickerListFollowsWing) {
    GameObject& list = GameObject::create("List");
    auto& t = GameObject::create("Toggle").addComponent<togglebtn>();
    t.scrollview = list.ref();
    t.btn();
    EXPECT_FALSE(list.activeSelf());
    t.btn();
    EXPECT_TRUE(list.activeSelf());

    GameObject& holder = GameObject::create("Holder");
    // Inactive while the list fills, and woken after the click has stored 2, so the element it
    // shows is sticker 2.
    holder.setActive(false);
    auto& get = holder.addComponent<Stickerget>();
    for (int i = 0; i < 3; ++i) {
        GameObject& s = GameObject::create("S" + std::to_string(i));
        s.setActive(false);
        get.sticker.push_back(s.ref());
    }
    auto& w = GameObject::create("W").addComponent<Wing_Sticker>();
    w.stickerno = 2;
    w.Click();
    EXPECT_EQ(Keys::Wing(), 2);
    holder.setActive(true);
    EXPECT_TRUE(get.sticker[2]->activeSelf());
    get.Stickeroff();
    EXPECT_FALSE(get.sticker[2]->activeSelf());
}
