// The rewards the game pays through a watched ad, end to end on the desktop's house-ad network
// without a window: the buttons a player presses, the ad screens that come up, their countdown
// and close button, and what the store and the windows show afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/autopilot/HeadlessAutopilotRun.h"
#include "content/career/CareerScene.h"
#include "content/landscape/LandscapeScenes.h"
#include "content/menu/MenuScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsCallerManager.h"
#include "game/missions/manager.h"
#include "game/state/Keys.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/HouseAdOverlay.h"

using engine::GameObject;
using platform::HouseAdOverlay;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Presses a button inside a frame, as the event system does.
struct Presser : engine::Behaviour {
    engine::Ref<engine::Button> target;
    bool* fired = nullptr;
    void onUpdate() override {
        if (target && fired) *fired = target->click();
        target = nullptr;
    }
};

class HouseAdsE2E : public ::testing::Test {
  protected:
    engine::Runtime rt;
    platform::HouseAdNetwork* net = nullptr;

    void SetUp() override {
        engine::Log::setQuiet(true);
        rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
        content::registerLandscapes(rt.scenes());
        content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
        content::MenuScene::registerScene(rt.scenes());
        platform::HouseAdConfig c = *platform::HouseAdConfig::preset("always-fill");
        c.minLatency = c.maxLatency = 0.0;
        auto network = std::make_unique<platform::HouseAdNetwork>(c);
        net = network.get();
        engine::AdSdk::install(std::move(network));
        Keys::setcurrentplane(1);
    }
    void TearDown() override { engine::Log::setQuiet(false); }

    // Frames of game play; the network's answers are in before each.
    void frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(net->waitUntilIdle(5.0));
            rt.runFrame(dt);
        }
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    bool press(const std::string& name) {
        GameObject* g = GameObject::find(name);
        auto* button = g ? g->getComponent<engine::Button>() : nullptr;
        if (!button) return false;
        bool fired = false;
        auto& p = GameObject::create("Presser").addComponent<Presser>();
        p.target = button;
        p.fired = &fired;
        frames(1);
        GameObject::destroy(&p.gameObject());
        frames(1);
        return fired;
    }
    static bool up(const std::string& name) { return GameObject::find(name) != nullptr; }
    static std::string textOf(const std::string& path) {
        GameObject* g = GameObject::find(path);
        auto* t = g ? g->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }

    void openCareer(int levelIndex) {
        Keys::setmodedb(0);
        Keys::setWhichLevel(levelIndex);
        rt.scenes().loadScene(content::CareerScene::kSceneNumber);
        seconds(1.0); // the manager's start, the SDK's start and the first loads
        AdsCallerManager* ads = AdsCallerManager::Instance();
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(ads->rewardedInterstitialAd) << ads->statusText;
        ASSERT_TRUE(ads->interstitialAd);
    }

    // The rewarded ad is up: it counts down, then its close button collects the reward.
    void watchRewardedAd() {
        ASSERT_TRUE(up(HouseAdOverlay::kRootName));
        EXPECT_EQ(textOf("HouseAdOverlay/RewardRingBack/HouseAdCountdown"), "5");
        seconds(5.1);
        EXPECT_EQ(textOf("HouseAdOverlay/RewardRingBack/HouseAdCountdown"), "OK");
        ASSERT_TRUE(press(HouseAdOverlay::kCloseName));
        frames(3);
        EXPECT_FALSE(up(HouseAdOverlay::kRootName));
    }
};

} // namespace

TEST_F(HouseAdsE2E, DoubleCoinsAfterACompletedCareerLevel) {
    openCareer(0);
    Keys::setTotalScore(500);
    content::AutopilotResult r = content::HeadlessAutopilotRun::run(rt, 600.0);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(Keys::TotalScore(), 4000);

    // The level's interstitial is over the mission-complete window; it closes after a moment.
    frames(2);
    ASSERT_TRUE(up(HouseAdOverlay::kRootName));
    EXPECT_FALSE(up(HouseAdOverlay::kCloseName));
    seconds(2.1);
    ASSERT_TRUE(press(HouseAdOverlay::kCloseName));
    frames(2);
    EXPECT_FALSE(up(HouseAdOverlay::kRootName));
    EXPECT_TRUE(up("UICanvas/MissionComplete"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "back to the paused window";

    ASSERT_TRUE(press("Double"));
    frames(2);
    watchRewardedAd();
    EXPECT_EQ(Keys::TotalScore(), 7500);
    EXPECT_EQ(textOf("UICanvas/MissionComplete/Double/Reward"), "5000");
    EXPECT_EQ(textOf("UICanvas/MissionComplete/Coins"), "7500");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(HouseAdsE2E, ExtraTimeWhenTheCountdownRunsOut) {
    openCareer(1); // a level against the clock
    ASSERT_TRUE(manager::instance);
    ASSERT_TRUE(manager::instance->Timer);
    manager::instance->TimerValue = 1.0f; // rather than waiting out the level's minutes
    seconds(3.0);
    // The countdown runs from the moment the player can fly.
    ASSERT_TRUE(press("Play"));
    seconds(3.0);
    ASSERT_TRUE(up("UICanvas/rewpanel"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // Closed before the countdown ends: nothing paid, the offer stays.
    ASSERT_TRUE(press("ExtraTime"));
    frames(2);
    ASSERT_TRUE(up(HouseAdOverlay::kRootName));
    seconds(2.0);
    ASSERT_TRUE(press(HouseAdOverlay::kCloseName));
    frames(3);
    EXPECT_TRUE(up("UICanvas/rewpanel"));
    EXPECT_LE(manager::instance->TimerValue, 0.0f);

    // Watched to the end: 60 s back on the clock and the flight runs on.
    seconds(1.0); // the next rewarded ad loads
    ASSERT_TRUE(press("ExtraTime"));
    frames(2);
    watchRewardedAd();
    EXPECT_FALSE(up("UICanvas/rewpanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_NEAR(manager::instance->TimerValue, 60.0f, 0.2f);
    EXPECT_FALSE(manager::instance->TimeStopper);
    seconds(1.0);
    EXPECT_NEAR(manager::instance->TimerValue, 59.0f, 0.3f);
}

TEST_F(HouseAdsE2E, FreeCoinsInTheMenuArePaidOnce) {
    Keys::setFT(1); // not a first run: the balance is the player's
    Keys::setTotalScore(1000);
    Keys::setCashDB(0);
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    seconds(1.0);
    ASSERT_TRUE(AdsCallerManager::Instance());
    ASSERT_TRUE(AdsCallerManager::Instance()->rewardedInterstitialAd);

    ASSERT_TRUE(press("FreeCoins"));
    frames(2);
    watchRewardedAd();
    EXPECT_EQ(Keys::TotalScore(), 3000);
    EXPECT_EQ(Keys::CashDB(), 500);
    seconds(1.0);
    EXPECT_EQ(Keys::TotalScore(), 3000) << "paid once";

    // The menu is not covered any more: the button works again with the next ad.
    ASSERT_TRUE(press("FreeCoins"));
    frames(2);
    watchRewardedAd();
    EXPECT_EQ(Keys::TotalScore(), 5000);
}

TEST_F(HouseAdsE2E, AppOpenAdAfterATripAwayButNotAfterTheGamesOwnInterstitial) {
    rt.scenes().loadScene(content::MenuScene::kSceneNumber);
    seconds(1.0);
    AdsCallerManager* ads = AdsCallerManager::Instance();
    ASSERT_TRUE(ads && ads->appOpenAd && ads->interstitialAd);
    auto trip = [&] {
        rt.sendApplicationPause(true);
        rt.sendApplicationPause(false);
        frames(2);
    };

    trip();
    ASSERT_TRUE(up(HouseAdOverlay::kContinueName)) << "welcome back";
    ASSERT_TRUE(press(HouseAdOverlay::kContinueName));
    frames(3);
    EXPECT_FALSE(up(HouseAdOverlay::kRootName)) << "closing it is no new return";

    // The spent one is replaced on the next return, and shown on the one after.
    trip();
    EXPECT_FALSE(up(HouseAdOverlay::kRootName));
    seconds(0.5);
    ASSERT_TRUE(ads->IsAppOpenAdAvailable());

    // The game's own interstitial covers the game like a trip away, and its "closed" comes
    // after the game is back: the flag it leaves raised spends the next return, which shows no
    // app-open ad; the one after does.
    ads->ShowInterstitial();
    frames(2);
    ASSERT_TRUE(up(HouseAdOverlay::kRootName));
    seconds(2.1);
    ASSERT_TRUE(press(HouseAdOverlay::kCloseName));
    frames(3);
    EXPECT_FALSE(up(HouseAdOverlay::kRootName));
    EXPECT_TRUE(ads->otherAdsShowingBool);
    trip();
    EXPECT_FALSE(up(HouseAdOverlay::kRootName)) << "the return after an interstitial";
    EXPECT_FALSE(ads->otherAdsShowingBool);
    trip();
    EXPECT_TRUE(up(HouseAdOverlay::kContinueName)) << "a real trip away shows it again";
}
