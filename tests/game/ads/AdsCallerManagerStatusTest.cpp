// Every status line of the ad events and loads, delivered from the SDK's own thread.
#include "AdsTestScene.h"

#include <functional>

using namespace ads_test;

namespace {

// Adds the one check both table tests share: a callback raised on another thread must leave the
// status text alone until the next frame, then set and log exactly the expected line.
class AdsCallerManagerStatus : public AdsTest {
  protected:
    void expectStatus(const std::function<void()>& raise, const std::string& text) {
        AdsCallerManager& m = *AdsCallerManager::Instance();
        // A marker that no row expects. Without it a row could pass on the line left by an earlier
        // one, since the same text occurs in more than one row. The log is emptied for the same
        // reason.
        m.statusText = "-";
        logLines.clear();
        FakeAdSdk::onOtherThread(raise);
        // Read before frame(), so a callback that wrote the text directly from the SDK's thread
        // would fail here.
        EXPECT_EQ(m.statusText, "-") << text << ": nothing changes before the next frame step";
        frame();
        EXPECT_EQ(m.statusText, text);
        EXPECT_TRUE(logged(text)) << text;
    }
};

} // namespace

TEST_F(AdsCallerManagerStatus, EveryAdEventHasItsLine) {
    AdsCallerManager& m = initialised();
    auto rewarded = sdk.fill(AdFormat::RewardedInterstitial);
    // Two loads of this format are waiting, and fill answers the older one first. The manager
    // requests its ordinary interstitial before the static one, so the order of these two lines
    // decides which ad is which.
    auto inter = sdk.fill(AdFormat::Interstitial);
    auto stat = sdk.fill(AdFormat::Interstitial);
    auto appOpen = sdk.fill(AdFormat::AppOpen);
    auto banner = sdk.lastBanner("top");
    // Hands the filled ads to the manager. The assertion below then confirms that the second
    // interstitial ended up in the static slot.
    frame();
    ASSERT_EQ(m.staticInterstitialAd.get(), stat.get());

    // The static interstitial reports with the same wording as the ordinary one, so its rows
    // repeat those texts.
    struct Row {
        std::function<void()> raise;
        const char* text;
    } rows[] = {
        {[&] { inter->open(); }, "Interstitial ad opening."},
        {[&] { inter->close(); }, "Interstitial ad closed."},
        {[&] { inter->impression(); }, "Interstitial ad recorded an impression."},
        {[&] { inter->click(); }, "Interstitial ad recorded a click."},
        {[&] { inter->failToShow("busy"); }, "Interstitial ad failed to show with error: busy"},
        {[&] { inter->pay("EUR", 1500); },
         "Interstitial ad received a paid event. (currency: EUR, value: 1500"},
        {[&] { stat->open(); }, "Interstitial ad opening."},
        {[&] { stat->pay("USD", 7); }, "Interstitial ad received a paid event. (currency: USD, value: 7"},
        {[&] { rewarded->open(); }, "Rewarded interstitial ad opening."},
        {[&] { rewarded->impression(); }, "Rewarded interstitial ad recorded an impression."},
        {[&] { rewarded->click(); }, "Rewarded interstitial ad recorded a click."},
        {[&] { rewarded->failToShow("spent"); }, "Rewarded interstitial ad failed to show with error: spent"},
        {[&] { rewarded->pay("EUR", 20); },
         "Rewarded interstitial ad received a paid event. (currency: EUR, value: 20"},
        {[&] { rewarded->close(); }, "Rewarded interstitial ad closed."},
        {[&] { banner->loaded(); }, "Banner ad loaded."},
        {[&] { banner->open(); }, "Banner ad opening."},
        {[&] { banner->close(); }, "Banner ad closed."},
        {[&] { banner->impression(); }, "Banner ad recorded an impression."},
        {[&] { banner->click(); }, "Banner ad recorded a click."},
        {[&] { banner->pay("JPY", 3); }, "Banner ad received a paid event. (currency: JPY, value: 3"},
        {[&] { appOpen->open(); }, "App open ad opened."},
        {[&] { appOpen->impression(); }, "App open ad recorded an impression."},
        {[&] { appOpen->click(); }, "App open ad recorded a click."},
        {[&] { appOpen->failToShow("gone"); }, "App open ad failed to show with error: gone"},
        {[&] { appOpen->pay("EUR", 9); }, "App open ad received a paid event. (currency: EUR, value: 9"},
        {[&] { appOpen->close(); }, "App open ad closed."},
    };
    // The rows run in table order on the same ad objects. Only the status text and the log are
    // reset between them, so whatever else an event changes carries over to the next row.
    for (const auto& r : rows)
        expectStatus(r.raise, r.text);
}

TEST_F(AdsCallerManagerStatus, EveryLoadOutcomeHasItsLine) {
    // Only the scene is loaded and SDK initialisation is not completed, so no preloads are
    // waiting. The load a row answers is therefore the one it has just requested.
    AdsCallerManager& m = load(2);
    struct Row {
        // A pointer to member lets one loop call any of the request methods. Both kinds of
        // interstitial use the same format, so only this field tells them apart.
        void (AdsCallerManager::*request)();
        AdFormat format;
        int outcome; // 0 error, 1 neither ad nor error, 2 loaded
        const char* text;
    } rows[] = {
        {&AdsCallerManager::RequestInterstitial, AdFormat::Interstitial, 0,
         "Interstitial ad failed to load with error: no fill"},
        {&AdsCallerManager::RequestStaticInterstitial, AdFormat::Interstitial, 1,
         "Interstitial ad failed to load."},
        {&AdsCallerManager::RequestInterstitial, AdFormat::Interstitial, 2, "Interstitial ad loaded."},
        {&AdsCallerManager::RequestAndLoadRewardedInterstitialAd, AdFormat::RewardedInterstitial, 0,
         "Rewarded interstitial ad failed to load with error: no fill"},
        {&AdsCallerManager::RequestAndLoadRewardedInterstitialAd, AdFormat::RewardedInterstitial, 1,
         "Rewarded interstitial ad failed to load."},
        {&AdsCallerManager::RequestAndLoadRewardedInterstitialAd, AdFormat::RewardedInterstitial, 2,
         "Rewarded interstitial ad loaded."},
        {&AdsCallerManager::RequestAndLoadAppOpenAd, AdFormat::AppOpen, 0,
         "App open ad failed to load with error: no fill"},
        {&AdsCallerManager::RequestAndLoadAppOpenAd, AdFormat::AppOpen, 1, "App open ad failed to load."},
        {&AdsCallerManager::RequestAndLoadAppOpenAd, AdFormat::AppOpen, 2,
         "App Open ad loaded. Please background the app and return."},
    };
    for (const auto& r : rows) {
        (m.*r.request)();
        // The request was made on the test's own thread; only its answer comes from the other one.
        expectStatus(
            [&] {
                if (r.outcome == 0) sdk.fail(r.format, "no fill");
                if (r.outcome == 1) sdk.noFill(r.format);
                // The returned ad is not kept here. The manager's slot holds on to it, as the
                // checks after the loop show.
                if (r.outcome == 2) sdk.fill(r.format);
            },
            r.text);
    }
    // For these three slots the last row is a successful load, so earlier failures must not have
    // prevented a later ad from being stored.
    EXPECT_TRUE(m.interstitialAd);
    EXPECT_TRUE(m.rewardedInterstitialAd);
    EXPECT_TRUE(m.appOpenAd);
    EXPECT_FALSE(m.staticInterstitialAd) << "a failed load leaves the slot as it was";
}

TEST_F(AdsCallerManagerStatus, EventsChangeTheFlagsOnTheMainThread) {
    AdsCallerManager& m = initialised();
    auto inter = sdk.fill(AdFormat::Interstitial);
    auto appOpen = sdk.fill(AdFormat::AppOpen);
    frame();
    FakeAdSdk::onOtherThread([&] { inter->open(); });
    // The flag must wait for the frame just as the status text does, because the event was raised
    // off the main thread.
    EXPECT_FALSE(m.otherAdsShowingBool);
    frame();
    EXPECT_TRUE(m.otherAdsShowingBool);
    // Lowered by hand so that the check below shows the close event raising it again, not the open
    // event's value still standing.
    m.otherAdsShowingBool = false;
    FakeAdSdk::onOtherThread([&] { inter->close(); });
    frame();
    EXPECT_TRUE(m.otherAdsShowingBool) << "a closed interstitial keeps it raised";

    FakeAdSdk::onOtherThread([&] { appOpen->open(); });
    EXPECT_FALSE(m.isShowingAppOpenAd);
    frame();
    EXPECT_TRUE(m.isShowingAppOpenAd);

    // A status line printed from another thread is logged at once and shown next frame.
    FakeAdSdk::onOtherThread([&] { m.PrintStatus("from afar"); });
    EXPECT_TRUE(logged("from afar"));
    EXPECT_NE(m.statusText, "from afar");
    frame();
    EXPECT_EQ(m.statusText, "from afar");
}

TEST_F(AdsCallerManagerStatus, ACallbackForAManagerThatIsGoneIsDropped) {
    AdsCallerManager& m = load(2);
    // Leaves a load pending, so the SDK still has a callback for this manager when it is
    // destroyed.
    m.RequestInterstitial();
    GameObject::destroy(&m.gameObject());
    frame();
    // The late answer arrives on the SDK's thread after the manager has gone; the next frame is
    // where its work would run.
    FakeAdSdk::onOtherThread([&] { sdk.fill(AdFormat::Interstitial); });
    frame(); // would touch the destroyed manager
    // Null also means that looking through the loaded scenes turned up no other manager.
    EXPECT_EQ(AdsCallerManager::Instance(), nullptr);
}
