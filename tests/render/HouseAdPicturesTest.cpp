// The house ads as a player sees them over a career level at 1280x720: both banners over the
// pause window, the static and the moving interstitial, the rewarded countdown.
// SKYHOP_RENDER_DUMP=DIR keeps the pictures (docs/screenshots/ads-*.png come from here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TestWindow.h"
#include "content/career/CareerScene.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsCallerManager.h"
#include "game/missions/manager.h"
#include "game/state/Keys.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/HouseAdOverlay.h"
#include "platform/gl/GlScreenshot.h"
#include "platform/sdl/WindowedPlatform.h"

using engine::GameObject;
using platform::HouseAdOverlay;
using platform::Picture;

namespace {

constexpr int kW = 1280, kH = 720;
constexpr double kFrame = 1.0 / 30.0;

// Pixels of two pictures that differ clearly inside a box (top-left origin).
int changed(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t *p = a.at(x, y), *q = b.at(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++n;
        }
    return n;
}

class HouseAdPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::RenderSettings::reset();
        engine::Log::setQuiet(true);
        const platform::WindowedOptions o = render_test::testWindow(kW, kH);
        win = std::make_unique<platform::WindowedPlatform>(o);
        if (!win->open(rt)) GTEST_SKIP() << "no display could be made: render tests skipped";
        // Offline machines say the internet is unreachable, and the ads would rightly stay away.
        auto& fake = *new engine::FakeDevice();
        sdlDevice = engine::Device::install(std::unique_ptr<engine::Device>(&fake));
        rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
        content::registerLandscapes(rt.scenes());
        content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
        platform::HouseAdConfig c = *platform::HouseAdConfig::preset("always-fill");
        c.minLatency = c.maxLatency = 0.0;
        auto network = std::make_unique<platform::HouseAdNetwork>(c);
        net = network.get();
        engine::AdSdk::install(std::move(network));
        Keys::setcurrentplane(1);
        Keys::setTotalScore(500);
    }
    void TearDown() override {
        if (sdlDevice) engine::Device::install(std::move(sdlDevice));
        if (win) win->close();
        engine::RenderSettings::reset();
        engine::Log::setQuiet(false);
    }

    Picture frame(double dt = kFrame) {
        EXPECT_TRUE(net->waitUntilIdle(5.0));
        win->step(dt);
        Picture p = win->capture();
        win->present();
        return p;
    }
    Picture frames(int n, double dt = kFrame) {
        Picture p;
        for (int i = 0; i < n; ++i)
            p = frame(dt);
        return p;
    }
    // Waiting: long frames (the runtime caps a step at 1/3 s).
    void wait(double s) { frames(static_cast<int>(s / 0.25 + 0.5), 0.25); }
    void press(const std::string& name) {
        GameObject* g = GameObject::find(name);
        auto* b = g ? g->getComponent<engine::Button>() : nullptr;
        ASSERT_NE(b, nullptr) << name;
        // Outside a frame the press is deferred like a scene load; nothing here loads one.
        EXPECT_TRUE(b->click()) << name;
    }
    void dump(const Picture& p, const char* name) {
        if (const char* dir = std::getenv("SKYHOP_RENDER_DUMP"))
            platform::GlScreenshot::writePng(std::string(dir) + "/" + name + ".png", p);
    }

    engine::Runtime rt;
    std::unique_ptr<platform::WindowedPlatform> win;
    std::unique_ptr<engine::Device> sdlDevice;
    platform::HouseAdNetwork* net = nullptr;
};

} // namespace

TEST_F(HouseAdPictures, BannersInterstitialsAndTheRewardedCountdownOverACareerLevel) {
    Keys::setmodedb(0);
    Keys::setWhichLevel(2);
    rt.scenes().loadScene(content::CareerScene::kSceneNumber);
    wait(3.5); // past the loading screen; the ads are loaded
    press("Play");
    wait(1.0);
    AdsCallerManager* ads = AdsCallerManager::Instance();
    ASSERT_TRUE(ads && ads->staticInterstitialAd && ads->topBanner && ads->rectangularBanner);

    // Pause: the pause window with both banners, and the static interstitial over it all.
    press("Pausebtn");
    Picture staticAd = frames(2);
    ASSERT_NE(GameObject::find(HouseAdOverlay::kRootName), nullptr);
    dump(staticAd, "ads-static-interstitial");
    press(HouseAdOverlay::kCloseName);
    Picture banners = frames(3);
    ASSERT_EQ(GameObject::find(HouseAdOverlay::kRootName), nullptr);
    dump(banners, "ads-banners-over-pause");
    ads->HideTopBanner();
    ads->HideRectangularBanner();
    Picture plain = frames(2);
    // The top banner: 320x50 at the top centre; the rectangle: 300x250 in the bottom-left corner.
    EXPECT_GT(changed(banners, plain, 480, 0, 800, 50), 320 * 50 / 2);
    EXPECT_LT(changed(banners, plain, 480, 55, 800, 110), 200) << "nothing below the top banner";
    EXPECT_LT(changed(banners, plain, 300, 0, 470, 50), 200) << "nor beside it";
    EXPECT_GT(changed(banners, plain, 0, kH - 250, 300, kH), 300 * 250 / 2);
    EXPECT_LT(changed(banners, plain, 0, kH - 320, 300, kH - 255), 200) << "nothing above the rectangle";
    EXPECT_LT(changed(banners, plain, 305, kH - 250, 600, kH), 200) << "nor right of it";
    // The static interstitial covers the whole screen.
    EXPECT_GT(changed(staticAd, plain, 0, 0, kW, kH), kW * kH / 2);

    // The level completes: the moving interstitial comes up over the mission-complete window.
    press("PResume");
    frames(3);
    ASSERT_TRUE(manager::instance);
    manager::instance->MissonComp();
    frames(8);
    Picture inter = frame();
    ASSERT_NE(GameObject::find(HouseAdOverlay::kRootName), nullptr);
    dump(inter, "ads-interstitial");
    EXPECT_GT(changed(inter, plain, 0, 0, kW, kH), kW * kH / 2);
    wait(2.0);
    press(HouseAdOverlay::kCloseName);
    frames(3);

    // Double coins: the rewarded ad counts down to its reward.
    press("Double");
    wait(1.25);
    Picture rewarded = frame();
    ASSERT_NE(GameObject::find(HouseAdOverlay::kRootName), nullptr);
    dump(rewarded, "ads-rewarded-countdown");
    EXPECT_GT(changed(rewarded, plain, 0, 0, kW, kH), kW * kH / 2);
    wait(4.0);
    press(HouseAdOverlay::kCloseName);
    frames(4);
    EXPECT_EQ(Keys::RewardWacthed(), 0) << "paid and cleared by the level";
}
