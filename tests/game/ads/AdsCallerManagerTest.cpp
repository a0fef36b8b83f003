// The advertising manager's life, requests, gate, request flags, shows and rewards, on the
// scripted SDK.
#include "AdsTestScene.h"

#include "engine/core/Time.h"
#include "game/missions/manager.h"

using namespace ads_test;
using Units = std::vector<std::string>;

namespace {
// Adds nothing to AdsTest; it only gives these tests a suite name of their own.
class AdsCallerManagerTest : public AdsTest {};
} // namespace

TEST_F(AdsCallerManagerTest, TheFirstManagerSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
    // A leftover count that creating the manager must reset to 0, set before the load so that the
    // reset can be seen.
    Keys::setRewardWatch(5);
    Keys::setnpa(1);
    // Held as a Ref and not as a plain reference, so the loop below can ask whether the manager
    // still exists after each scene load.
    Ref<AdsCallerManager> first(&load(1));
    EXPECT_EQ(Keys::RewardWatch(), 0);
    EXPECT_EQ(first->npaValue, 1);
    EXPECT_EQ(first->activeIds.interstitialId, "inter");
    EXPECT_TRUE(first->gameObject().persistent());

    // Changed in the store after creation; if the manager read it again, npaValue would no longer
    // be 1 at the end.
    Keys::setnpa(0);
    for (int scene : {2, 1, 2}) {
        load(scene);
        // Each load brings a copy along, and the copy needs this frame to remove itself before the
        // managers are counted.
        frame();
        ASSERT_TRUE(first) << scene;
        EXPECT_EQ(AdsCallerManager::Instance(), first.get());
        EXPECT_EQ(GameObject::findObjectsOfType<AdsCallerManager>().size(), 1u);
    }
    // Longer than the start delay of 0.2 seconds, so a copy that had survived would have raised
    // initializeCalls to 2 by now.
    seconds(0.3);
    EXPECT_EQ(first->npaValue, 1) << "read once, at creation";
    EXPECT_EQ(sdk.initializeCalls, 1) << "copies never start the SDK";

    // Asked for before anything registered, the manager in the loaded scenes becomes the one.
    AdsCallerManager::_instance.reset();
    EXPECT_EQ(AdsCallerManager::Instance(), first.get());
    // The lookup also stores what it found, so the static reference is valid again.
    EXPECT_EQ(AdsCallerManager::_instance.get(), first.get());
}

TEST_F(AdsCallerManagerTest, InitialisesAfterAFifthOfASecondAndLoadsEverySlotOnTheNextFrame) {
    AdsCallerManager& m = load(2);
    seconds(0.15);
    EXPECT_EQ(sdk.initializeCalls, 0);
    // 0.15 + 0.1 makes 0.25 seconds, just past the delay of 0.2.
    seconds(0.1);
    EXPECT_EQ(sdk.initializeCalls, 1);

    FakeAdSdk::onOtherThread([&] { sdk.completeInitialization(); });
    EXPECT_TRUE(sdk.unitLog.empty()) << "the completion step waits for the main thread";
    EXPECT_EQ(m.statusText, "");
    frame();
    EXPECT_EQ(m.statusText, "Initialization complete.");
    // The order counts as well as the contents: tests that fill two interstitials rely on "inter"
    // being requested before "static".
    EXPECT_EQ(sdk.unitLog, (Units{"rewarded", "top", "rect", "inter", "static", "appopen"}));
    auto top = sdk.lastBanner("top");
    auto rect = sdk.lastBanner("rect");
    ASSERT_TRUE(top && rect);
    EXPECT_EQ(top->size(), engine::AdSize::banner());
    EXPECT_EQ(top->position(), engine::AdPosition::Top);
    EXPECT_EQ(rect->size(), engine::AdSize::mediumRectangle());
    EXPECT_EQ(rect->position(), engine::AdPosition::BottomLeft);
    EXPECT_EQ(top->loads.size(), 1u);
    EXPECT_FALSE(top->visible) << "no banner shows until a caller asks";
    EXPECT_EQ(sdk.lastLoad(AdFormat::AppOpen)->orientation, engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(AdsCallerManagerTest, ALowerDeviceSkipsTheRewardedPreload) {
    // Must be set before initialised(), because the preloads are requested in there. The remaining
    // units keep their order.
    Keys::setLowerDvc(1);
    initialised();
    EXPECT_EQ(sdk.unitLog, (Units{"top", "rect", "inter", "static", "appopen"}));
}

TEST_F(AdsCallerManagerTest, RequestsCarryTheConsentChoice) {
    struct Case {
        // The first number stands for the value the manager read when it was created, the second
        // for what the store holds now. Rows where the two differ show which part of the request
        // follows which.
        int npaAtCreation, npaNow;
        bool consent;
        Units keywords;
        const char* extra;
    } cases[] = {
        {0, 0, true, {"game"}, "0"},
        {1, 1, false, {}, "1"},
        {2, 2, false, {}, "2"}, // any value but 0 means non-personalised
        // The extra keeps the value read at creation; the consent follows the store.
        {0, 1, false, {}, "0"},
        {1, 0, true, {"game"}, "1"},
    };
    AdsCallerManager& m = load(2);
    for (const auto& c : cases) {
        // Written straight into the field, so one manager can serve every row without being
        // created again.
        m.npaValue = c.npaAtCreation;
        Keys::setnpa(c.npaNow);
        // The consent record is compared as a whole list, so entries from the previous row have to
        // go first.
        sdk.consent.clear();
        engine::AdRequest r = m.CreateAdRequest();
        EXPECT_EQ(sdk.consent, (std::vector<std::pair<std::string, bool>>{{"gdpr.consent", c.consent},
                                                                          {"privacy.consent", c.consent}}))
            << c.npaNow;
        // Keywords follow the store, like the consent. In the last row the store holds 0, so
        // "game" is sent although the extra still says "1".
        EXPECT_EQ(r.keywords(), c.keywords) << c.npaNow;
        EXPECT_EQ(r.extra("npa"), c.extra) << c.npaAtCreation;
    }
    // Every load uses such a request.
    Keys::setnpa(1);
    m.npaValue = 1;
    m.RequestInterstitial();
    EXPECT_EQ(sdk.lastLoad(AdFormat::Interstitial)->request.extra("npa"), "1");
    EXPECT_TRUE(sdk.lastLoad(AdFormat::Interstitial)->request.keywords().empty());
}

TEST_F(AdsCallerManagerTest, WithoutAnAppStoreOrInternetOnlyTheAppOpenAdIsRequested) {
    struct Case {
        // Anything but 0 blocks the gated ads even with a working connection, which is why -3 is
        // tried beside 1. The last row has the right value but no network.
        int pservices;
        engine::NetworkReachability net;
    } cases[] = {
        {1, engine::NetworkReachability::ViaLocalArea},
        {-3, engine::NetworkReachability::ViaCarrier},
        {0, engine::NetworkReachability::NotReachable},
    };
    AdsCallerManager& m = load(2);
    for (const auto& c : cases) {
        Keys::setPServicesDB(c.pservices);
        device.setInternetReachability(c.net);
        sdk.unitLog.clear();
        m.TopBanner();
        m.RectangularBanner();
        m.RequestInterstitial();
        m.RequestStaticInterstitial();
        m.RequestAndLoadRewardedInterstitialAd();
        // Returns true even though nothing is shown, and the log check below proves that no load
        // was requested either.
        EXPECT_TRUE(m.ShowInterstitial());
        EXPECT_TRUE(m.ShowStaticInterstitial());
        // The flags must be cleared while ads are blocked too, so that none stays raised for
        // later.
        Keys::setPauseAdCallDB(1);
        Keys::setRewardAdCallDB(1);
        frame();
        EXPECT_EQ(Keys::PauseAdCallDB(), 0);
        EXPECT_EQ(Keys::RewardAdCallDB(), 0);
        m.RequestAndLoadAppOpenAd();
        // The whole log is compared, so a single request from any of the gated calls above would
        // fail the case.
        EXPECT_EQ(sdk.unitLog, Units{"appopen"}) << c.pservices;
    }

    // A banner made while ads were allowed is not shown once they are not; hiding still works.
    Keys::setPServicesDB(0);
    // Opens the gate just long enough to create both banners, then the next store write closes it
    // again before they are shown.
    device.setInternetReachability(engine::NetworkReachability::ViaLocalArea);
    m.TopBanner();
    m.RectangularBanner();
    Keys::setPServicesDB(1);
    m.ShowTopBanner();
    m.ShowRectangularBanner();
    EXPECT_EQ(sdk.lastBanner("top")->shows + sdk.lastBanner("rect")->shows, 0);
    m.HideTopBanner();
    m.HideRectangularBanner();
    EXPECT_EQ(sdk.lastBanner("top")->hides + sdk.lastBanner("rect")->hides, 2);
    Keys::setPServicesDB(0);
    // With the gate open again the same banner can be shown without being requested anew.
    m.ShowTopBanner();
    EXPECT_TRUE(sdk.lastBanner("top")->visible);
}

TEST_F(AdsCallerManagerTest, OneInterstitialFlagPerFrameStepAndTheRewardedRequestAlongside) {
    AdsCallerManager& m = load(2);
    // Four flags are raised together, to see which of them a single frame step serves.
    Keys::setLoadAdCallDB(1);
    Keys::setPauseAdCallDB(1);
    Keys::setLvlFailedAdCallDB(1);
    Keys::setRewardAdCallDB(1);
    frame();
    // "LoadAdCallDB" is only cleared, and holds the interstitial flags back for this frame.
    EXPECT_EQ(Keys::LoadAdCallDB(), 0);
    EXPECT_EQ(Keys::PauseAdCallDB(), 1);
    EXPECT_EQ(Keys::LvlFailedAdCallDB(), 1);
    EXPECT_EQ(sdk.loadCount(AdFormat::Interstitial), 0);
    // The rewarded request is served in the same frame: nothing loaded, so it asks for one.
    EXPECT_EQ(Keys::RewardAdCallDB(), 0);
    EXPECT_EQ(sdk.loadCount(AdFormat::RewardedInterstitial), 1);

    Keys::setRewardAdCallDB(1);
    frame();
    EXPECT_EQ(Keys::PauseAdCallDB(), 0);
    EXPECT_EQ(Keys::LvlFailedAdCallDB(), 1) << "handled in the next frame step";
    EXPECT_EQ(Keys::RewardAdCallDB(), 0);
    EXPECT_EQ(sdk.loadCount(AdFormat::Interstitial), 1);
    // The first rewarded load is still unanswered, yet a second is requested: a pending load does
    // not hold back another.
    EXPECT_EQ(sdk.loadCount(AdFormat::RewardedInterstitial), 2);

    // With an interstitial in the slot a flag is cleared without a new request.
    sdk.fill(AdFormat::Interstitial);
    Keys::setLvlCompleteAdCallDB(1);
    // The filled ad and the flag meet in this one frame. The load count staying at 1 shows that
    // the ad reached its slot before the flag was looked at.
    frame();
    EXPECT_EQ(Keys::LvlCompleteAdCallDB(), 0);
    // Raised earlier than the level-complete flag but served after it: the order is fixed in the
    // frame step and does not depend on when a flag was set.
    EXPECT_EQ(Keys::LvlFailedAdCallDB(), 1);
    frame();
    EXPECT_EQ(Keys::LvlFailedAdCallDB(), 0);
    EXPECT_EQ(sdk.loadCount(AdFormat::Interstitial), 1);
    EXPECT_TRUE(m.interstitialAd);
}

TEST_F(AdsCallerManagerTest, AShownInterstitialIsReplacedASecondLaterAndAnEmptySlotIsRequested) {
    // Pointers to the show method and to its slot let one loop check both kinds of interstitial,
    // which share a single ad format.
    struct Case {
        bool (AdsCallerManager::*show)();
        std::shared_ptr<engine::FullScreenAd> AdsCallerManager::*slot;
        const char* unit;
    } cases[] = {
        {&AdsCallerManager::ShowInterstitial, &AdsCallerManager::interstitialAd, "inter"},
        {&AdsCallerManager::ShowStaticInterstitial, &AdsCallerManager::staticInterstitialAd, "static"},
    };
    AdsCallerManager& m = load(2);
    for (const auto& c : cases) {
        // Answers every waiting load with no ad until none is left. Otherwise the replacement
        // requested at the end of the first case would take the fill meant for the second.
        while (sdk.noFill(AdFormat::Interstitial)) {
        }
        frame();
        sdk.unitLog.clear();
        // The first case leaves this raised, and the check below needs it to start lowered.
        m.otherAdsShowingBool = false;
        EXPECT_TRUE((m.*c.show)());
        EXPECT_EQ(sdk.unitLog, Units{c.unit}) << "nothing to show: a request instead";
        EXPECT_FALSE(m.otherAdsShowingBool);
        auto ad = sdk.fill(AdFormat::Interstitial);
        frame();
        ASSERT_EQ((m.*c.slot).get(), ad.get());

        // The same call as before, but with a filled slot it shows the ad and raises the flag
        // instead of requesting.
        EXPECT_TRUE((m.*c.show)());
        EXPECT_EQ(ad->shows, 1);
        EXPECT_TRUE(m.otherAdsShowingBool);
        // 0.9 seconds is still too early for the replacement; 0.2 more passes the one second mark
        // and a second request appears.
        seconds(0.9);
        EXPECT_EQ(sdk.unitLog.size(), 1u);
        seconds(0.2);
        EXPECT_EQ(sdk.unitLog, (Units{c.unit, c.unit}));
        EXPECT_TRUE(ad->destroyed) << "the old ad goes before the slot is refilled";
    }
}

TEST_F(AdsCallerManagerTest, ABannerIsTriedThreeTimesInTheLifeOfTheProgram) {
    AdsCallerManager& m = initialised();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        auto banner = sdk.lastBanner("top");
        FakeAdSdk::onOtherThread([&] { banner->failToLoad("no fill"); });
        frame();
        EXPECT_EQ(m.TopCounter, attempt);
        // The first two failures each bring a new banner, giving 2 and then 3 in total. The third
        // brings none, so the count stays at 3 and the failed banner is not destroyed.
        EXPECT_EQ(sdk.bannerCount("top"), attempt < 3 ? attempt + 1 : 3);
        EXPECT_EQ(banner->destroyed, attempt < 3);
    }
    EXPECT_EQ(m.statusText, "Banner ad failed to load with error: no fill");
    // Each banner has its own counter, so failures at the top use up none of the rectangle's
    // tries.
    EXPECT_EQ(m.RectangularCounter, 0);
    EXPECT_EQ(sdk.bannerCount("rect"), 1);

    // A caller may still ask again; its failure is not retried.
    m.TopBanner();
    EXPECT_EQ(sdk.bannerCount("top"), 4);
    sdk.lastBanner("top")->failToLoad("no fill");
    frame();
    // The counter already stands at 3, so this failure creates no fifth banner.
    EXPECT_EQ(sdk.bannerCount("top"), 4);
}

TEST_F(AdsCallerManagerTest, AppOpenAdAfterAPlainTripToTheBackgroundOnlyWhileFresh) {
    using Clock = AdsCallerManager::Clock;
    const Clock::time_point t0 = Clock::now();
    Clock::time_point now = t0;
    AdsCallerManager& m = initialised();
    // Replaces the manager's clock with a variable captured by reference, so assigning to now
    // moves its time. It has to be in place before the ad arrives, because the expiry time is
    // worked out then.
    m.localNow = [&] { return now; };
    auto appOpen = sdk.fill(AdFormat::AppOpen);
    frame();
    EXPECT_EQ(m.statusText, "App Open ad loaded. Please background the app and return.");
    EXPECT_EQ(m.appOpenExpireTime, t0 + std::chrono::hours(4));
    // One trip away and back. The check in the middle expects an ad that has not been shown yet,
    // so this helper fits only until the first show; later returns send the resume alone.
    auto trip = [&] {
        rt.sendApplicationPause(true);
        EXPECT_EQ(appOpen->shows, 0) << "going away shows nothing";
        rt.sendApplicationPause(false);
    };

    // Back from an interstitial: no app-open ad, and the flag is used up.
    sdk.fill(AdFormat::Interstitial);
    frame();
    // Raises otherAdsShowingBool, which is what makes the next return skip the app-open ad.
    m.ShowInterstitial();
    trip();
    EXPECT_EQ(appOpen->shows, 0);
    EXPECT_FALSE(m.otherAdsShowingBool);

    // A plain trip shows it; another return while it is up does nothing.
    now = t0 + std::chrono::hours(3) + std::chrono::minutes(59);
    trip();
    EXPECT_EQ(appOpen->shows, 1);
    appOpen->open();
    frame();
    EXPECT_TRUE(m.isShowingAppOpenAd);
    // Taken as a baseline: a return while the ad is on screen must not request another one either.
    const int loads = sdk.loadCount(AdFormat::AppOpen);
    rt.sendApplicationPause(false);
    EXPECT_EQ(sdk.loadCount(AdFormat::AppOpen), loads);
    appOpen->close();
    frame();
    EXPECT_FALSE(m.isShowingAppOpenAd);

    // The spent ad is not shown again: the next return discards it and loads another.
    rt.sendApplicationPause(false);
    EXPECT_TRUE(appOpen->destroyed);
    EXPECT_FALSE(m.appOpenAd);
    EXPECT_EQ(sdk.loadCount(AdFormat::AppOpen), loads + 1);

    // One loaded more than four hours ago is not shown either.
    auto stale = sdk.fill(AdFormat::AppOpen);
    frame();
    // The clock stood at 3:59 after t0 when this ad arrived, so it expires at 7:59. The step moves
    // the time to 7:59:01, one second too late.
    now += std::chrono::hours(4) + std::chrono::seconds(1);
    EXPECT_FALSE(m.IsAppOpenAdAvailable());
    rt.sendApplicationPause(false);
    EXPECT_EQ(stale->shows, 0);
    EXPECT_TRUE(stale->destroyed);
    EXPECT_EQ(sdk.loadCount(AdFormat::AppOpen), loads + 2);
}

TEST_F(AdsCallerManagerTest, AnEarnedRewardPaysCashInTheMenuAndOnlyFlagsItInALevel) {
    struct Case {
        int scene;
        // Cash starts at 100. Scene 1 adds 500 for the reward, which gives 600; scene 2 leaves the
        // 100 and only sets the watched flag.
        int cashAfter;
    } cases[] = {{1, 600}, {2, 100}};
    AdsCallerManager& m = initialised(1);
    for (const auto& c : cases) {
        load(c.scene);
        // Answers the preload in the first case, and in the second the load that was requested
        // after the first reward.
        auto rewarded = sdk.fill(AdFormat::RewardedInterstitial);
        frame();
        // Both values are put back for each case, so the second does not start from the cash or
        // the flag the first one left.
        Keys::setCashDB(100);
        Keys::setRewardWacthed(0);
        // With an ad in the slot this flag leads to a show in the next frame; with an empty slot
        // it would lead to a request.
        Keys::setRewardAdCallDB(1);
        frame();
        ASSERT_EQ(rewarded->shows, 1) << c.scene;
        EXPECT_TRUE(m.otherAdsShowingBool);

        FakeAdSdk::onOtherThread([&] { rewarded->earn(); });
        EXPECT_EQ(Keys::RewardWacthed(), 0) << "paid on the main thread";
        frame();
        EXPECT_EQ(Keys::RewardWacthed(), 1) << c.scene;
        EXPECT_EQ(Keys::CashDB(), c.cashAfter) << c.scene;
        // Showing the ad raised this flag and earning the reward lowers it again, without any
        // close event.
        EXPECT_FALSE(m.otherAdsShowingBool);
        EXPECT_EQ(sdk.pendingCount(AdFormat::RewardedInterstitial), 1) << "the next one is on its way";
    }
}

TEST_F(AdsCallerManagerTest, NoRewardWithoutInternetOrWhenTheAdClosesEarly) {
    AdsCallerManager& m = initialised();
    auto rewarded = sdk.fill(AdFormat::RewardedInterstitial);
    frame();

    device.setInternetReachability(engine::NetworkReachability::NotReachable);
    // Raised by hand, so the check below can see the refused show lowering it.
    m.otherAdsShowingBool = true;
    Keys::setRewardAdCallDB(1);
    frame();
    EXPECT_EQ(rewarded->shows, 0);
    EXPECT_FALSE(m.otherAdsShowingBool);
    EXPECT_EQ(Keys::RewardWacthed(), 0);

    // Closed before the reward: nothing paid, a new ad requested, the flag lowered.
    device.setInternetReachability(engine::NetworkReachability::ViaLocalArea);
    // Called directly this time. The ad refused while offline is still in its slot and can be
    // shown now.
    m.RewardedAdShowMultiple();
    EXPECT_EQ(rewarded->shows, 1);
    // Closed without earn() having been raised, so this is the path of a player who leaves early.
    rewarded->close();
    frame();
    EXPECT_EQ(Keys::RewardWacthed(), 0);
    EXPECT_FALSE(m.otherAdsShowingBool);
    EXPECT_EQ(m.statusText, "Rewarded interstitial ad closed.");
    EXPECT_EQ(sdk.pendingCount(AdFormat::RewardedInterstitial), 1);

    // If that reload fails the spent ad stays in the slot; asking again requests, never re-shows it.
    sdk.fail(AdFormat::RewardedInterstitial, "timeout");
    frame();
    // The slot is not empty here, so the manager has to tell a spent ad from a ready one: shows
    // stays at 1 and a new load is pending.
    m.RewardedAdShowMultiple();
    EXPECT_EQ(rewarded->shows, 1);
    EXPECT_EQ(sdk.pendingCount(AdFormat::RewardedInterstitial), 1);
    EXPECT_TRUE(logged("Reward based video ad is not ready yet"));
}

TEST_F(AdsCallerManagerTest, TheAdBreakShowsThePanelForASecondOfRealTimeThenTheInterstitial) {
    AdsCallerManager& m = load(2);
    m.RequestInterstitial();
    auto ad = sdk.fill(AdFormat::Interstitial);
    frame();

    auto& level = GameObject::create("Level");
    level.setActive(false); // the manager's own start is not what this is about
    auto& lm = level.addComponent<manager>();
    auto& panel = GameObject::create("Adsbreakss");
    panel.setActive(false);
    lm.Adsbreakss = panel.ref();
    // Set by hand because the level object is inactive; the ad break reaches the panel through
    // this static instance.
    manager::instance = &lm;

    // With the time scale at 0, scaled time stands still. The wait can finish only if it counts
    // real time.
    engine::Time::setTimeScale(0.0f);
    m.showAdBreakerPanal();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(logged("Ads show"));
    // At 0.9 seconds the panel is still waiting; at 1.1 the ad has been shown once and the panel
    // is hidden again.
    seconds(0.9);
    EXPECT_EQ(ad->shows, 0);
    seconds(0.2);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_FALSE(panel.activeSelf());
    // The time scale and the static instance outlive this test, so both are put back for the tests
    // that follow.
    engine::Time::setTimeScale(1.0f);
    manager::instance.reset();
}
