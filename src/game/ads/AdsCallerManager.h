#pragma once
// The one advertising object of the program: it survives scene loads, keeps one loaded ad of
// each kind, shows them when the menu or a level asks, reloads them after use and turns an
// earned reward into "RewardWacthed". Other components reach it through `Instance()` or the
// request flags it polls every frame ("PauseAdCallDB", "RewardAdCallDB", ...).
//
// The SDK may call back on any thread. Every one of its callbacks is carried to the main thread
// before it touches this object, the preference store or the scene, so the flags below have
// one writer.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/AdRequest.h"

namespace engine {
class AdSdk;
class BannerView;
class FullScreenAd;
} // namespace engine

class AdsCallerManager : public engine::Behaviour {
  public:
    using Clock = std::chrono::system_clock;

    // The identifiers of one platform's ad units.
    struct AdUnitIds {
        std::string appId;
        std::string topBannerId;
        std::string rectangularBannerId;
        std::string interstitialId;
        std::string staticInterstitialId;
        std::string rewardedInterstitialId;
        std::string appOpenId;
        std::string mediationId;
    };

    static engine::Ref<AdsCallerManager> _instance;
    // The live manager; when none is registered, the one in the loaded scenes (which is then
    // registered and kept across scene loads). Null when there is none at all.
    static AdsCallerManager* Instance();

    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    bool otherAdsShowingBool = false;
    Clock::time_point appOpenExpireTime{};
    std::shared_ptr<engine::FullScreenAd> appOpenAd;
    bool isShowingAppOpenAd = false;
    std::shared_ptr<engine::BannerView> topBanner, rectangularBanner;
    std::shared_ptr<engine::FullScreenAd> interstitialAd, staticInterstitialAd;
    std::shared_ptr<engine::FullScreenAd> rewardedInterstitialAd;

    AdUnitIds activeIds;          // what every load uses
    AdUnitIds androidIds, iosIds; // designer-set; the Android set becomes active at creation
    int TopCounter = 0, RectangularCounter = 0;
    int npaValue = 0;
    std::string statusText;

    // The local time the app-open expiry is measured in; tests move it.
    std::function<Clock::time_point()> localNow = [] { return Clock::now(); };

    void DelaySett();
    void RequestInterstitial();
    void RequestStaticInterstitial();
    bool ShowInterstitial();
    bool ShowStaticInterstitial();
    void RequestAndLoadRewardedInterstitialAd();
    void RewardedAdShowMultiple();
    void GiveReward();
    void TopBanner();
    void RectangularBanner();
    void ShowTopBanner();
    void HideTopBanner();
    void ShowRectangularBanner();
    void HideRectangularBanner();
    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void PauseAdCall();
    void LevelCompleteAdCall();
    void LevelFailedAdCall();
    void showAdBreakerPanal();
    void PrintStatus(const std::string& text);
    engine::AdRequest CreateAdRequest();

  protected:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

  private:
    enum class Slot { Interstitial, StaticInterstitial };
    bool gateClosed() const;
    void initializationComplete();
    void requestSlot(Slot slot);
    bool showSlot(Slot slot);
    void requestBanner(bool top);
    void attachFullScreenEvents(engine::FullScreenAd& ad, const std::string& prefix);
    void attachRewardedEvents(engine::FullScreenAd& ad);
    void attachAppOpenEvents(engine::FullScreenAd& ad);
    void attachBannerEvents(engine::BannerView& banner, bool top);
    void rewardEarned();
    void requestInterstitialIfEmpty();
    engine::Routine adBreak();
    engine::AdSdk& sdk();

    // Made on the main thread and handed to SDK callbacks: carries their work to the main
    // thread's next frame step, where it runs only if this manager still exists.
    struct Hop {
        engine::Ref<AdsCallerManager> self;
        engine::AdSdk* sdk;
        void operator()(std::function<void(AdsCallerManager&)> fn) const;
    };
    Hop hop();

    std::thread::id mainThread_;
};
