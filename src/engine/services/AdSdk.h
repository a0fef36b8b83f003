#pragma once
// The advertising SDK the game's ad manager talks to: initialisation, the request builder's
// consent metadata, loads of the three full-screen formats, banner views and a way back to the
// main thread. Load callbacks and ad events may arrive on any thread.
//
// One lives in the runtime. The program installs the desktop house-ad network; until something
// is installed (and in most tests) a FakeAdSdk answers, which loads nothing until scripted.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Subsystem.h"
#include "engine/services/AdRequest.h"
#include "engine/services/AdTypes.h"
#include "engine/services/BannerView.h"
#include "engine/services/FullScreenAd.h"

namespace engine {

class Runtime;

class AdSdk : public Subsystem {
  public:
    // Exactly one of the two is set: the loaded ad, or why there is none.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const AdError* error)>;

    AdSdk();
    ~AdSdk() override = default;

    // The runtime's SDK; a FakeAdSdk is made on first use when none was installed.
    static AdSdk& current();
    // Makes `sdk` the current runtime's SDK (replacing any other).
    static void install(std::unique_ptr<AdSdk> sdk);

    virtual void initialize(std::function<void()> onComplete) = 0;
    // The consent flag a mediation network reads ("gdpr.consent", "privacy.consent").
    virtual void setMediationConsent(const std::string& key, bool value) = 0;

    virtual void loadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
    virtual void loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                          LoadCallback done) = 0;
    virtual void loadAppOpen(const std::string& unitId, ScreenOrientation orientation,
                             const AdRequest& request, LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;

    // Safe from any thread: `fn` runs on the main thread at the start of the next frame step.
    void runOnMainThread(std::function<void()> fn);

  private:
    Runtime& runtime_;
};

} // namespace engine
