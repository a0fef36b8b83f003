// The house-ad network on its own: answers from its own thread after a little real time, the
// fill and failure settings, banners at their places, and the full-screen screens: when their
// close button comes, what an early close pays, and the pause the game hears while one is up.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/HouseAdOverlay.h"
#include "platform/ads/HouseBannerView.h"
#include "platform/ads/HouseFullScreenAd.h"

using engine::AdFormat;
using engine::GameObject;
using platform::HouseAdConfig;
using platform::HouseAdNetwork;
using platform::HouseAdOverlay;

namespace {

// Records the application pauses the game hears.
struct PauseEar : engine::Behaviour {
    // Points at the fixture's list and must be set before the first pause arrives, as it is used
    // without a null check.
    std::vector<bool>* heard = nullptr;
    void onApplicationPause(bool paused) override { heard->push_back(paused); }
};

// What one load answered: an ad when filled, otherwise an error text. The thread is noted so that
// a test can tell whose thread made the call.
struct LoadResult {
    std::shared_ptr<engine::FullScreenAd> ad;
    std::string error;
    bool answered = false;
    std::thread::id thread;
};

class HouseAdNetworkTest : public ::testing::Test {
  protected:
    engine::Runtime rt;
    // Not owned. AdSdk holds the network, so this pointer is good only until the next make()
    // installs another.
    HouseAdNetwork* net = nullptr;
    std::vector<bool> pauses;

    HouseAdNetwork& make(HouseAdConfig c) {
        auto n = std::make_unique<HouseAdNetwork>(std::move(c));
        // The raw pointer is taken before the move, which leaves n empty.
        net = n.get();
        engine::AdSdk::install(std::move(n));
        GameObject::create("Ear").addComponent<PauseEar>().heard = &pauses;
        return *net;
    }
    // The always-fill preset with no latency, for tests about what happens after the load. They
    // still have to wait, because the answer comes from another thread.
    static HouseAdConfig instant() {
        HouseAdConfig c = *HouseAdConfig::preset("always-fill");
        c.minLatency = c.maxLatency = 0.0;
        return c;
    }
    // Loads on the main thread; the answer is kept as it arrives (on the network's thread).
    std::shared_ptr<LoadResult> load(AdFormat f, const std::string& unit = "house/interstitial") {
        // Shared between the caller and the callback, so a late answer still finds it alive.
        auto r = std::make_shared<LoadResult>();
        auto done = [r](std::shared_ptr<engine::FullScreenAd> ad, const engine::AdError* e) {
            r->ad = std::move(ad);
            // A null error means success and is stored as an empty text, which the fill test
            // counts as no error.
            r->error = e ? e->message : "";
            r->thread = std::this_thread::get_id();
            r->answered = true;
        };
        // Formats other than these two fall through to the plain interstitial.
        if (f == AdFormat::RewardedInterstitial)
            net->loadRewardedInterstitial(unit, {}, done);
        else if (f == AdFormat::AppOpen)
            net->loadAppOpen(unit, engine::ScreenOrientation::LandscapeLeft, {}, done);
        else
            net->loadInterstitial(unit, {}, done);
        return r;
    }
    void frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            // Waits for open answers before each frame, so that the frame can act on them and
            // results do not hang on thread timing. ASSERT needs a void function, and a failure
            // leaves only this helper, not the calling test.
            ASSERT_TRUE(net->waitUntilIdle(5.0));
            rt.runFrame(dt);
        }
    }
    // Clicks a button found by its object name. False covers three cases: no such object, no
    // Button on it, or a click that was not taken.
    static bool press(const char* name) {
        GameObject* g = GameObject::find(name);
        auto* b = g ? g->getComponent<engine::Button>() : nullptr;
        return b && b->click();
    }
    // Shows a loaded ad with event and reward recorders.
    struct Shown {
        // Atomic, so the counts stay right even if a callback comes from another thread.
        std::atomic<int> opened{0}, closed{0}, impressions{0}, earned{0}, failed{0};
    };
    // The callbacks each hold a share of the counters, so these live as long as the ad can still
    // call back. Events are set before show(), or the opening could be missed.
    std::shared_ptr<Shown> show(const std::shared_ptr<engine::FullScreenAd>& ad) {
        auto s = std::make_shared<Shown>();
        engine::FullScreenAdEvents ev;
        ev.opened = [s] { ++s->opened; };
        ev.closed = [s] { ++s->closed; };
        ev.impression = [s] { ++s->impressions; };
        ev.failedToShow = [s](const engine::AdError&) { ++s->failed; };
        ad->setEvents(ev);
        ad->show([s](const engine::AdReward&) { ++s->earned; });
        return s;
    }
};

} // namespace

TEST_F(HouseAdNetworkTest, LoadsAnswerFromTheNetworksThreadAfterTheirLatency) {
    HouseAdConfig c = instant();
    // Equal bounds leave no random part: the load must take 0.3 s.
    c.minLatency = c.maxLatency = 0.3;
    make(c);
    const auto asked = std::chrono::steady_clock::now();
    auto r = load(AdFormat::Interstitial);
    EXPECT_FALSE(r->answered) << "a load takes a little time";
    ASSERT_TRUE(net->waitUntilIdle(5.0));
    ASSERT_TRUE(r->answered);
    // 290 ms instead of 300 leaves a little room for timer rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(290));
    EXPECT_NE(r->thread, std::this_thread::get_id());
    ASSERT_TRUE(r->ad);
    EXPECT_TRUE(r->ad->canShowAd());

    std::atomic<bool> ready{false};
    std::thread::id initThread;
    // The lambda refers to locals, so the wait below must finish before the test returns. The
    // thread id is stored before ready is raised.
    net->initialize([&] {
        initThread = std::this_thread::get_id();
        ready = true;
    });
    ASSERT_TRUE(net->waitUntilIdle(5.0));
    EXPECT_TRUE(ready);
    EXPECT_NE(initThread, std::this_thread::get_id());
}

TEST_F(HouseAdNetworkTest, FillAndFailureFollowTheSettings) {
    struct Case {
        const char* preset;
        double minFilled, maxFilled; // share of 200 loads
        bool errors;
    } cases[] = {{"always-fill", 1.0, 1.0, false}, {"off", 0.0, 0.0, true}, {"flaky", 0.3, 0.7, true}};
    // Each pass installs a new network with its own preset, and net then points to that one.
    for (const auto& c : cases) {
        HouseAdConfig cfg = *HouseAdConfig::preset(c.preset);
        cfg.minLatency = cfg.maxLatency = 0.0;
        make(cfg);
        std::vector<std::shared_ptr<LoadResult>> results;
        // Odd numbers load rewarded interstitials and even ones app-open ads, 100 of each, so the
        // settings are tried on both formats.
        for (int i = 0; i < 200; ++i)
            results.push_back(load(i % 2 ? AdFormat::RewardedInterstitial : AdFormat::AppOpen));
        ASSERT_TRUE(net->waitUntilIdle(5.0));
        int filled = 0, errors = 0;
        for (const auto& r : results) {
            ASSERT_TRUE(r->answered);
            filled += r->ad != nullptr;
            errors += !r->error.empty();
        }
        // Always-fill must fill all 200 and off none. Flaky is random, so its range is wide: 0.3 *
        // 200 = 60 up to 0.7 * 200 = 140.
        EXPECT_GE(filled, c.minFilled * 200) << c.preset;
        EXPECT_LE(filled, c.maxFilled * 200) << c.preset;
        EXPECT_EQ(errors > 0, c.errors) << c.preset;
    }
    // Preset names are matched exactly, capitals included, and an unknown or empty name gives no
    // config.
    EXPECT_FALSE(HouseAdConfig::preset("Always-Fill"));
    EXPECT_FALSE(HouseAdConfig::preset(""));
}

TEST_F(HouseAdNetworkTest, BannersSitAtTheirPlacesAndShowOnceLoadedAndAskedFor) {
    make(instant());
    auto top = std::static_pointer_cast<platform::HouseBannerView>(
        net->createBanner("house/top-banner", engine::AdSize::banner(), engine::AdPosition::Top));
    auto rect = std::static_pointer_cast<platform::HouseBannerView>(net->createBanner(
        "house/rectangle", engine::AdSize::mediumRectangle(), engine::AdPosition::BottomLeft));
    frames(1);
    // In reference units of the canvas: origin at the bottom-left corner.
    auto box = [](platform::HouseBannerView& b) {
        // Screen rectangles are in pixels, while ad sizes are in canvas units. Dividing by the
        // scale factor makes them comparable: at a factor of 2, a card 640 pixels wide reads 320.
        const float k = b.root()->getComponent<engine::Canvas>()->scaleFactor();
        const engine::Rect px = b.root()->child("Card")->getComponent<engine::RectTransform>()->screenRect();
        return engine::Rect(px.x / k, px.y / k, px.width / k, px.height / k);
    };
    const engine::Vector2 screen = top->root()->getComponent<engine::Canvas>()->size();
    const engine::Rect t = box(*top), r = box(*rect);
    EXPECT_NEAR(t.width, 320.0f, 0.01f);
    EXPECT_NEAR(t.height, 50.0f, 0.01f);
    // The top banner is centred across and its upper edge meets the top of the screen, as y grows
    // upwards.
    EXPECT_NEAR(t.center().x, screen.x * 0.5f, 0.01f);
    EXPECT_NEAR(t.yMax(), screen.y, 0.01f);
    EXPECT_NEAR(r.width, 300.0f, 0.01f);
    EXPECT_NEAR(r.height, 250.0f, 0.01f);
    EXPECT_NEAR(r.xMin(), 0.0f, 0.01f);
    EXPECT_NEAR(r.yMin(), 0.0f, 0.01f);

    std::atomic<int> loaded{0};
    engine::BannerEvents ev;
    ev.loaded = [&] { ++loaded; };
    // Set before the load, so the loaded call cannot come before anyone listens.
    top->setEvents(ev);
    top->load({});
    EXPECT_FALSE(top->visible()) << "nothing to show before the load";
    // The load needs frames to show its result, since the answer arrives off the main thread.
    frames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(top->visible()) << "a loaded banner shows by itself";
    top->hide();
    EXPECT_FALSE(top->visible());
    top->show();
    EXPECT_TRUE(top->visible());
    // Hidden before its load finished: it stays hidden until shown.
    rect->hide();
    rect->load({});
    frames(2);
    // Loaded and visible are separate states: the load finishes, but the earlier hide() still
    // holds.
    EXPECT_TRUE(rect->loaded());
    EXPECT_FALSE(rect->visible());
    rect->show();
    EXPECT_TRUE(rect->visible());
    rect->destroy();
    // One frame passes before the look-up, to let the removal take effect.
    frames(1);
    EXPECT_EQ(GameObject::find("HouseBanner house/rectangle"), nullptr);
}

TEST_F(HouseAdNetworkTest, TheInterstitialClosesAfterAMomentAndTheGameIsPausedMeanwhile) {
    make(instant());
    auto moving = load(AdFormat::Interstitial, "house/interstitial");
    auto still = load(AdFormat::Interstitial, "house/static-interstitial");
    ASSERT_TRUE(net->waitUntilIdle(5.0));
    // Both ads go through the same steps. The moving one holds its close button back for a while;
    // the static one offers it at once.
    for (auto* r : {moving.get(), still.get()}) {
        // The list is shared by both passes, so the first ad's pauses must not count for the
        // second.
        pauses.clear();
        auto s = show(r->ad);
        EXPECT_FALSE(r->ad->canShowAd()) << "shown once";
        frames(2);
        EXPECT_EQ(s->opened, 1);
        EXPECT_EQ(s->impressions, 1);
        // Two frames have run with the ad up, but the game hears a single pause, not one per
        // frame.
        EXPECT_EQ(pauses, std::vector<bool>{true});
        const bool waits = r == moving.get();
        EXPECT_EQ(GameObject::find(HouseAdOverlay::kCloseName) == nullptr, waits);
        if (waits) {
            // 60 frames of 1/30 s make 2 s, by which time the button must have appeared.
            frames(60, 1.0 / 30.0); // real time: the game's time scale plays no part
            ASSERT_NE(GameObject::find(HouseAdOverlay::kCloseName), nullptr);
        }
        ASSERT_TRUE(press(HouseAdOverlay::kCloseName));
        frames(2);
        EXPECT_EQ(GameObject::find(HouseAdOverlay::kRootName), nullptr);
        EXPECT_EQ(s->closed, 1);
        EXPECT_EQ(s->earned, 0);
        // Closing adds exactly one false, so the game resumes once.
        EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    }
    // Shown again: refused.
    auto again = show(moving->ad);
    frames(2);
    EXPECT_EQ(again->failed, 1);
    EXPECT_EQ(GameObject::find(HouseAdOverlay::kRootName), nullptr);
}

TEST_F(HouseAdNetworkTest, TheRewardedAdPaysOnlyWhenItsCountdownRanOut) {
    make(instant());
    struct Case {
        double watched;
        int earned;
    } cases[] = {{2.0, 0}, {5.2, 1}};
    for (const auto& c : cases) {
        auto r = load(AdFormat::RewardedInterstitial, "house/rewarded");
        ASSERT_TRUE(net->waitUntilIdle(5.0));
        auto s = show(r->ad);
        // 2.0 * 30 gives 60 frames, or 2 s, which is too short for the reward; 5.2 * 30 gives 156
        // frames, just past the countdown.
        frames(static_cast<int>(c.watched * 30), 1.0 / 30.0);
        // Read before the click, because closing takes the overlay away.
        auto* overlay = GameObject::find(HouseAdOverlay::kRootName)->getComponent<HouseAdOverlay>();
        EXPECT_EQ(overlay->rewardEarned(), c.earned == 1) << c.watched;
        ASSERT_TRUE(press(HouseAdOverlay::kCloseName)) << "closable at any time";
        frames(2);
        // An early close still reports closed but pays nothing; a full watch pays exactly once.
        EXPECT_EQ(s->earned, c.earned) << c.watched;
        EXPECT_EQ(s->closed, 1);
    }
}

TEST_F(HouseAdNetworkTest, TheAppOpenAdGoesBackToTheGame) {
    make(instant());
    auto r = load(AdFormat::AppOpen, "house/app-open");
    ASSERT_TRUE(net->waitUntilIdle(5.0));
    auto s = show(r->ad);
    frames(1);
    // This format is left through its continue button, not the close button the others use, and
    // must still report closed.
    ASSERT_TRUE(press(HouseAdOverlay::kContinueName));
    frames(2);
    EXPECT_EQ(s->closed, 1);
    EXPECT_EQ(GameObject::find(HouseAdOverlay::kRootName), nullptr);
}
