// The menu as a player sees it at 1280x720: the aircraft on display is drawn, a paint scheme
// visibly changes it, the keyboard focus frame shows, and a rewarded ad from FREE COINS pays
// 2000 coins once it has been watched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TestWindow.h"
#include "content/career/CareerScene.h"
#include "content/landscape/LandscapeScenes.h"
#include "content/menu/MenuScene.h"
#include "content/menu/ReachableButtons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "game/menu/MainMenu.h"
#include "game/state/Keys.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/HouseAdOverlay.h"
#include "platform/gl/GlScreenshot.h"
#include "platform/sdl/WindowedPlatform.h"

using engine::GameObject;
using platform::Picture;

namespace {

constexpr int kW = 1280, kH = 720;
constexpr double kFrame = 1.0 / 30.0;

// Both pictures must hold the whole box: it is read without clamping, and x1 and y1 are excluded.
// The three channel differences are summed and must pass 30, so (10, 10, 10) does not count and
// (11, 10, 10) does; alpha is left out.
int changed(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t *p = a.at(x, y), *q = b.at(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++n;
        }
    return n;
}

class MenuPictures : public ::testing::Test {
  protected:
    // A skip returns from here at once and the test framework still runs TearDown, so net and
    // sdlDevice are null there.
    void SetUp() override {
        engine::RenderSettings::reset();
        engine::Log::setQuiet(true);
        const platform::WindowedOptions o = render_test::testWindow(kW, kH);
        win = std::make_unique<platform::WindowedPlatform>(o);
        if (!win->open(rt)) GTEST_SKIP() << "no display could be made: render tests skipped";
        auto& fake = *new engine::FakeDevice();
        // install hands back the device it replaces, kept here so that TearDown can put it back.
        sdlDevice = engine::Device::install(std::unique_ptr<engine::Device>(&fake));
        rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
        content::registerLandscapes(rt.scenes());
        content::MenuScene::registerScene(rt.scenes());
        content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
        platform::HouseAdConfig c = *platform::HouseAdConfig::preset("always-fill");
        // No made-up delay, so the fixed waits in the tests need not allow for one.
        c.minLatency = c.maxLatency = 0.0;
        auto network = std::make_unique<platform::HouseAdNetwork>(c);
        // Taken before the move, which leaves the unique_ptr empty; net does not own the network.
        net = network.get();
        engine::AdSdk::install(std::move(network));
    }
    void TearDown() override {
        if (sdlDevice) engine::Device::install(std::move(sdlDevice));
        if (win) win->close();
        engine::RenderSettings::reset();
        engine::Log::setQuiet(false);
    }
    // Waits for the ad network first, so that a picture does not depend on how fast it works, and
    // captures before present, since OpenGL leaves the back buffer undefined after a swap.
    Picture frame(double dt = kFrame) {
        EXPECT_TRUE(net->waitUntilIdle(5.0));
        win->step(dt);
        Picture p = win->capture();
        win->present();
        return p;
    }
    // Gives the last picture; with n at 0 that is an empty one.
    Picture frames(int n, double dt = kFrame) {
        Picture p;
        for (int i = 0; i < n; ++i)
            p = frame(dt);
        return p;
    }
    // Rounds to whole quarter-second frames: 3.5 s gives 14, 1 s gives 4, less than 0.125 s gives
    // none. This is stepped time, not time on the clock.
    void wait(double s) { frames(static_cast<int>(s / 0.25 + 0.5), 0.25); }
    // A missing button ends this helper but not the test that called it, which goes on with the
    // failure noted.
    void press(const char* name) {
        engine::Button* b = content::ReachableButtons::find(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->click()) << name;
    }
    void dump(const Picture& p, const char* name) {
        if (const char* dir = std::getenv("SKYHOP_RENDER_DUMP"))
            platform::GlScreenshot::writePng(std::string(dir) + "/" + name + ".png", p);
    }

    engine::Runtime rt;
    // Declared after rt, so it is destroyed before the runtime it was opened with.
    std::unique_ptr<platform::WindowedPlatform> win;
    std::unique_ptr<engine::Device> sdlDevice;
    platform::HouseAdNetwork* net = nullptr;
};

} // namespace

TEST_F(MenuPictures, TheAircraftIsDrawnAndAPaintSchemeVisiblyChangesIt) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    wait(3.5);
    Picture withAircraft = frames(2);
    auto* menu = GameObject::findObjectOfType<MainMenu>();
    ASSERT_NE(menu, nullptr);
    // The advertising manager was made with this scene, so its banners loaded after the menu
    // started; in the game the first scene loads them and the menu's start hides the rectangle.
    menu->rectbannerhide();
    frames(2);
    // Taken again once the rectangle is hidden; otherwise the banner could count as a difference
    // beside the aircraft.
    withAircraft = frames(1);
    menu->AllPlaneOff();
    Picture empty = frames(2);
    // The middle of the screen, between the title and the buttons, is the aircraft's.
    dump(withAircraft, "menu-main");
    // The box holds 600 x 280 = 168000 pixels, so about an eighth of it must change.
    EXPECT_GT(changed(withAircraft, empty, 300, 200, 900, 480), 20000);
    menu->AllPlaneON();
    press("PlayGame");
    frames(2);
    press("Paint");
    // Taken after the Paint press, so that what the press itself changes on the screen is not
    // counted as new paint.
    Picture before = frames(2);
    press("Paint4"); // the checker scheme
    Picture after = frames(2);
    dump(after, "menu-paint");
    EXPECT_GT(changed(before, after, 300, 200, 900, 480), 5000);
    // Nothing else on the screen moved.
    EXPECT_LT(changed(before, after, 0, 0, 300, 150), 200);
}

TEST_F(MenuPictures, TabShowsTheFocusFrame) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    wait(3.5);
    Picture plain = frames(2);
    // Down for one stepped frame, then up: released before a step, the press could go unseen.
    engine::Input::setKey(engine::KeyCode::Tab, true);
    frame();
    engine::Input::setKey(engine::KeyCode::Tab, false);
    Picture framed = frames(2);
    dump(framed, "menu-focus");
    EXPECT_GT(changed(plain, framed, 0, 0, kW, kH), 500);
    // 20000 of the 1280 x 720 = 921600 pixels is about 2 %.
    EXPECT_LT(changed(plain, framed, 0, 0, kW, kH), 20000) << "only a frame, not a new screen";
}

TEST_F(MenuPictures, FreeCoinsPaysOnceTheRewardedAdWasWatched) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    wait(3.5);
    // Pins the balance the later check builds on: 500 + 2000 = 2500.
    ASSERT_EQ(Keys::TotalScore(), 500);
    press("FreeCoins");
    wait(1.0);
    ASSERT_NE(GameObject::find(platform::HouseAdOverlay::kRootName), nullptr) << "the rewarded ad is up";
    // 32 frames of a quarter second let the ad run on before its close button is looked up.
    wait(8.0);
    GameObject* close = GameObject::find(platform::HouseAdOverlay::kCloseName);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->getComponent<engine::Button>()->click());
    frames(4);
    EXPECT_EQ(Keys::TotalScore(), 2500);
    EXPECT_EQ(Keys::RewardWacthed(), 0);
    // Ten more frames give a second payment the chance to show, if closing the ad were acted on
    // twice.
    frames(10);
    EXPECT_EQ(Keys::TotalScore(), 2500) << "paid once";
}
