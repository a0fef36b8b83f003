/*
 * Exercises the splash screen from its first frame to the loaded main menu. A shared fixture
 * installs fake device, analytics and consent services, registers the menu scene and builds a
 * splash with its windows and avatars. The tests then cover the resolution choice, the profile
 * window of a first start, the continue button, avatar selection and the consent steps. Objects
 * are wired up before a frame is advanced, so that the splash finds its references when it starts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/FakeConsentService.h"
#include "game/startup/SplashScript.h"
#include "game/startup/UmpManagerz.h"
#include "game/state/Keys.h"

using namespace engine;

namespace {

// An empty expected value means that no resolution request may be sent for that memory and
// display.
struct ScreenCase {
    int memoryMB;
    Resolution display;
    std::optional<FakeDevice::ResolutionRequest> expected;
};

// The runtime is a member, so it already exists when SetUp installs the fakes and registers the
// scene. Services and preferences are shared by everything inside one test, which is why loops
// over several rows have to reset counters and logs themselves.
class SplashFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        device = &FakeDevice::install();
        analytics = &FakeAnalyticsService::install();
        consent = &FakeConsentService::install();
        // MenuRoot is created only by this scene's builder, so finding it proves that the menu was
        // really loaded.
        rt.scenes().registerScene(1, "mainmenu", [](Scene&) { GameObject::create("MenuRoot"); });
    }
    // Each call points window and loading at the newest splash. Both objects start hidden, so a
    // later active state comes from the script. The objects are children of the splash root and
    // share its lifetime.
    SplashScript& makeSplash(int timeDelay = 1) {
        GameObject& root = GameObject::create("Splash");
        window = &GameObject::create("Avatarwindow", &root);
        loading = &GameObject::create("LoadingScreen", &root);
        window->setActive(false);
        loading->setActive(false);
        SplashScript& s = root.addComponent<SplashScript>();
        s.TimeDelay = timeDelay;
        s.Avatarwindow = window;
        s.LoadingScreen = loading;
        for (int i = 0; i < 3; ++i)
            s.Avatars.push_back(GameObject::create("Avatar" + std::to_string(i), &root).ref());
        return s;
    }
    Runtime rt;
    FakeDevice* device = nullptr;
    FakeAnalyticsService* analytics = nullptr;
    FakeConsentService* consent = nullptr;
    GameObject* window = nullptr;
    GameObject* loading = nullptr;
};

} // namespace

TEST_F(SplashFixture, SetScreenSettingsMatchesTheScaledDisplayExactly) {
    // At 4000 MB or less the display is first taken at four fifths, and the result must equal a
    // known size exactly. For example 1600x900 becomes 1280x720, which asks for 1024x576. Above
    // 4000 MB the display is compared unscaled, so the same 1600x900 matches nothing, while
    // 1280x720 matches directly.
    const std::vector<ScreenCase> cases = {
        {3072, {1600, 900, 60}, FakeDevice::ResolutionRequest{1024, 576, true}},
        {4000, {1600, 900, 60}, FakeDevice::ResolutionRequest{1024, 576, true}}, // 4000 is "or less"
        {6144, {1600, 900, 60}, std::nullopt},
        {4000, {1920, 1080, 60}, std::nullopt}, // 1536 x 864 matches no row
        {8192, {1920, 1080, 60}, FakeDevice::ResolutionRequest{1600, 900, true}},
        {4001, {1280, 720, 60}, FakeDevice::ResolutionRequest{1024, 576, true}},
        {16384, {2560, 1440, 60}, FakeDevice::ResolutionRequest{1920, 1080, true}},
        {2048, {3200, 1800, 60}, FakeDevice::ResolutionRequest{1920, 1080, true}},
        {2048, {2400, 1080, 60}, std::nullopt},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.memoryMB << " MB " << c.display.width << "x" << c.display.height);
        // All rows share the fixture's device, so requests of the row before must be cleared for
        // the count of one to hold.
        device->clearRequests();
        device->setSystemMemorySize(c.memoryMB);
        device->setCurrentResolution(c.display);
        SplashScript& s = GameObject::create("S").addComponent<SplashScript>();
        s.SetScreenSettings();
        if (c.expected) {
            ASSERT_EQ(device->resolutionRequests().size(), 1u);
            EXPECT_EQ(device->resolutionRequests()[0], *c.expected);
        } else {
            EXPECT_TRUE(device->resolutionRequests().empty());
        }
    }
}

TEST_F(SplashFixture, FirstStartShowsTheProfileWindowOnceAndAnInterruptedOneNeverAgain) {
    // Set to 1 so that the 0 checked below has to come from the splash's start.
    Prefs::setInt("FirstTimeAd", 1);
    SplashScript& s = makeSplash(1);
    // Half of the one-second delay: the window must still be hidden. The next 0.6 seconds bring
    // the total to 1.1 and pass the delay.
    rt.advanceSeconds(0.5);
    EXPECT_EQ(Keys::FirstTimeAd(), 0);
    EXPECT_FALSE(window->activeSelf());
    rt.advanceSeconds(0.6);
    EXPECT_TRUE(window->activeSelf());
    // FTStart is written when the window appears, not when the player continues. That is why
    // quitting at this point still sends the next start to the menu.
    EXPECT_EQ(Keys::FTStart(), 1);
    EXPECT_FALSE(s.menuLoad());
    // The player quits here, before continuing. The next start goes straight to the menu.
    GameObject::destroy(&s.gameObject());
    rt.advanceFrames(1);
    makeSplash(1);
    // Frame by frame: the menu's load replaces these objects within the same second.
    const engine::Ref<GameObject> shownWindow = window->ref(), shownLoading = loading->ref();
    bool sawLoading = false;
    // The frame limit keeps the loop finite if the menu never loads. The window is checked in each
    // frame, so even a brief appearance would fail.
    for (int frame = 0; frame < 66 && shownWindow; ++frame) {
        EXPECT_FALSE(shownWindow->activeSelf()) << "frame " << frame;
        if (shownLoading && shownLoading->activeSelf()) sawLoading = true;
        rt.advanceFrames(1);
    }
    EXPECT_TRUE(sawLoading);
    rt.advanceFrames(3);
    EXPECT_EQ(rt.scenes().activeScene().name, "mainmenu");
}

TEST_F(SplashFixture, ContinueHidesTheWindowShowsTheLoadingScreenAndLoadsTheMenuOnce) {
    SplashScript& s = makeSplash(1);
    rt.advanceSeconds(1.1);
    ASSERT_TRUE(window->activeSelf());
    s.LoadScene();
    // The second LoadScene must hand back the same load operation, so a double tap does not start
    // the menu twice.
    auto first = s.menuLoad();
    s.LoadScene();
    EXPECT_EQ(s.menuLoad(), first);
    // Both windows are checked before more frames pass, because the finished load replaces the
    // scene they belong to.
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    rt.advanceFrames(3);
    EXPECT_TRUE(first->isDone);
    EXPECT_NE(GameObject::find("MenuRoot"), nullptr);
}

TEST_F(SplashFixture, AvatarclickedLightsExactlyTheChosenAvatar) {
    SplashScript& s = makeSplash();
    struct Case {
        int j;
        std::vector<bool> active;
    };
    // The rows run in order on one splash, so each also proves that the previous choice is
    // switched off. An index outside the list, such as 3 or -1, matches no avatar and leaves all
    // three dark.
    for (const Case& c : std::vector<Case>{{0, {true, false, false}},
                                           {2, {false, false, true}},
                                           {1, {false, true, false}},
                                           {3, {false, false, false}},
                                           {-1, {false, false, false}}}) {
        s.Avatarclicked(c.j);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(s.Avatars[i]->activeSelf(), c.active[i]) << "j=" << c.j << " i=" << i;
    }
}

TEST_F(SplashFixture, StartRunsTheConsentFormAndKeepsTheFirstAnalyticsConsent) {
    struct Case {
        std::vector<std::string> consents;
        bool checkSucceeds;
        std::string identifier;
        bool optIn;
    };
    // With several consents the first one wins, and of these identifiers only "pipl" asks for
    // opt-in. In the last row the check fails, so the offered "pipl" must not be taken over.
    for (const Case& c : std::vector<Case>{{{"pipl", "gdpr"}, true, "pipl", true},
                                           {{"gdpr"}, true, "gdpr", false},
                                           {{}, true, "", false},
                                           {{"pipl"}, false, "", false}}) {
        analytics->consents = c.consents;
        analytics->checkSucceeds = c.checkSucceeds;
        // The consent service outlives the row, so its counter is reset to make the count of one
        // below belong to this splash.
        consent->updates = 0;
        SplashScript& s = makeSplash();
        // Assigned before the first frame, since the consent form is started from the splash's
        // start.
        s._UmpManagerz = s.gameObject().addComponent<UmpManagerz>();
        rt.advanceFrames(1);
        EXPECT_EQ(s.consentIdentifier, c.identifier);
        EXPECT_EQ(s.isOptInConsentRequired, c.optIn);
        // Every step must finish even when the analytics check fails or returns no consent.
        EXPECT_EQ(s.stepsDone(), SplashScript::kSteps);
        EXPECT_EQ(consent->updates, 1);
        GameObject::destroy(&s.gameObject());
        rt.advanceFrames(1);
    }
}
