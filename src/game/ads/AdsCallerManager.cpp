/*
 * Loads, shows and replaces interstitial, rewarded, banner and app-open ads through AdSdk. After a
 * short delay onStart leads to SDK initialisation, whose completion starts the first round of
 * requests. SDK callbacks carry a Hop, which moves their work to the main thread and drops it if
 * the manager is gone. Requests also arrive as flags in Keys, which onUpdate polls and clears. The
 * formats share otherAdsShowingBool: showing an interstitial or rewarded ad raises it, and
 * onApplicationPause uses it up to skip one app-open ad.
 */
#include "game/ads/AdsCallerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/services/AdSdk.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"
#include "game/state/LevelIndex.h"

using engine::AdFormat;
using engine::AdSdk;
using engine::FullScreenAd;
using engine::GameObject;

// Set by the first manager to wake or by Instance(). Any other copy returns early from onStart,
// onUpdate and onApplicationPause.
engine::Ref<AdsCallerManager> AdsCallerManager::_instance;

namespace {

// Copies the message out, because the callers need it in a lambda that runs after the callback
// holding the pointer has ended. Null gives an empty text.
std::string errorText(const engine::AdError* e) {
    return e ? e->message : std::string();
}

std::string paidText(const std::string& what, const engine::AdValue& v) {
    // The line has no closing parenthesis; log readers match it as it stands.
    return what + " (currency: " + v.currencyCode + ", value: " + std::to_string(v.value);
}

} // namespace

// ---- the single instance -------------------------------------------------------------------

AdsCallerManager* AdsCallerManager::Instance() {
    // The search runs only while no instance is known, for example when a caller comes before
    // onAwake. The result is null if no manager is found, so callers must check it.
    if (_instance) return _instance.get();
    AdsCallerManager* found = GameObject::findObjectOfType<AdsCallerManager>();
    if (!found) return nullptr;
    _instance = found;
    GameObject::dontDestroyOnLoad(found->gameObject());
    return found;
}

void AdsCallerManager::onAwake() {
    // PrintStatus compares against this id to decide whether it may write statusText directly.
    mainThread_ = std::this_thread::get_id();
    npaValue = Keys::npa();
    // Requests take their unit ids from activeIds, so it has to be filled before the first one
    // goes out.
    activeIds = androidIds;
    Keys::setRewardWatch(0);

    // If Instance() found this object before it woke, neither branch runs: it is already
    // registered and kept across scene loads.
    if (!_instance) {
        _instance = this;
        GameObject::dontDestroyOnLoad(gameObject());
    } else if (_instance.get() != this) {
        // A scene that carries its own copy keeps the first one.
        GameObject::destroy(&gameObject());
    }
}

void AdsCallerManager::onStart() {
    // A copy that asked for its own destruction in onAwake must not initialise the SDK a second
    // time.
    if (_instance.get() != this) return;
    invoke("DelaySett", 0.2f, [this] { DelaySett(); });
}

engine::AdSdk& AdsCallerManager::sdk() {
    return AdSdk::current();
}

// Call this while the manager is alive, before handing a callback to the SDK. The Hop itself can
// be copied into callbacks that outlive the manager.
AdsCallerManager::Hop AdsCallerManager::hop() {
    return Hop{engine::Ref<AdsCallerManager>(this), &sdk()};
}

// The reference is resolved inside the queued step, not on the calling thread, so a manager
// destroyed in between turns the call into nothing.
void AdsCallerManager::Hop::operator()(std::function<void(AdsCallerManager&)> fn) const {
    sdk->runOnMainThread([self = self, fn = std::move(fn)] {
        if (AdsCallerManager* m = self.get()) fn(*m);
    });
}

void AdsCallerManager::DelaySett() {
    // The first requests wait for this completion callback and start from the main thread.
    sdk().initialize([h = hop()] { h([](AdsCallerManager& m) { m.initializationComplete(); }); });
}

void AdsCallerManager::initializationComplete() {
    statusText = "Initialization complete.";
    // A non-zero LowerDvc leaves only the rewarded format out of this first round;
    // RewardedAdShowMultiple can still ask for one later.
    if (Keys::LowerDvc() == 0) RequestAndLoadRewardedInterstitialAd();
    TopBanner();
    RectangularBanner();
    RequestInterstitial();
    RequestStaticInterstitial();
    RequestAndLoadAppOpenAd();
}

// ---- requests ------------------------------------------------------------------------------

bool AdsCallerManager::gateClosed() const {
    // A request that meets a closed gate is dropped, not queued, so a later trigger has to ask
    // again.
    return Keys::PServicesDB() != 0 ||
           engine::Device::current().internetReachability() == engine::NetworkReachability::NotReachable;
}

engine::AdRequest AdsCallerManager::CreateAdRequest() {
    engine::AdRequest::Builder builder;
    // Consent is set on the SDK, not on the builder, and is repeated before each request. A
    // changed Keys::npa() therefore reaches the consent settings with the next request. Non-zero
    // also leaves out the keyword.
    if (Keys::npa() != 0) {
        sdk().setMediationConsent("gdpr.consent", false);
        sdk().setMediationConsent("privacy.consent", false);
    } else {
        sdk().setMediationConsent("gdpr.consent", true);
        sdk().setMediationConsent("privacy.consent", true);
        builder.addKeyword("game");
    }
    builder.addExtra("npa", std::to_string(npaValue));
    return builder.build();
}

// The log line is written at once on the calling thread; only the write to statusText is tied to
// the main thread.
void AdsCallerManager::PrintStatus(const std::string& text) {
    engine::Log::info(text);
    if (std::this_thread::get_id() == mainThread_) {
        statusText = text;
        return;
    }
    // From another thread the text waits for the main thread (this manager must still exist).
    engine::Runtime::current().runOnMainThread([self = engine::Ref<AdsCallerManager>(this), text] {
        if (self) self->statusText = text;
    });
}

// ---- interstitials -------------------------------------------------------------------------

void AdsCallerManager::RequestInterstitial() {
    requestSlot(Slot::Interstitial);
}

void AdsCallerManager::RequestStaticInterstitial() {
    requestSlot(Slot::StaticInterstitial);
}

// Shared by both interstitials. The slot picks the member and the unit id, and is captured by
// value so that the answer lands in the slot that asked.
void AdsCallerManager::requestSlot(Slot slot) {
    if (gateClosed()) return;
    auto& ad = slot == Slot::Interstitial ? interstitialAd : staticInterstitialAd;
    if (ad) ad->destroy();
    const std::string& unit =
        slot == Slot::Interstitial ? activeIds.interstitialId : activeIds.staticInterstitialId;
    sdk().loadInterstitial(unit, CreateAdRequest(),
                           [h = hop(), slot](std::shared_ptr<FullScreenAd> loaded, const engine::AdError* e) {
                               // The error is read only inside this callback. The failure flag is
                               // kept apart from the message, so an error with an empty message
                               // still counts as a failure.
                               const bool failed = e != nullptr;
                               h([slot, loaded, failed, msg = errorText(e)](AdsCallerManager& m) {
                                   if (failed) {
                                       m.PrintStatus("Interstitial ad failed to load with error: " + msg);
                                   } else if (!loaded) {
                                       m.PrintStatus("Interstitial ad failed to load.");
                                   } else {
                                       m.PrintStatus("Interstitial ad loaded.");
                                       (slot == Slot::Interstitial ? m.interstitialAd
                                                                   : m.staticInterstitialAd) = loaded;
                                       m.attachFullScreenEvents(*loaded, "Interstitial ad");
                                   }
                               });
                           });
}

bool AdsCallerManager::ShowInterstitial() {
    return showSlot(Slot::Interstitial);
}

bool AdsCallerManager::ShowStaticInterstitial() {
    return showSlot(Slot::StaticInterstitial);
}

// Shows the slot's ad if it is ready and schedules the next request for one second later.
// Otherwise it only asks for a load, and that ad is not shown on arrival.
bool AdsCallerManager::showSlot(Slot slot) {
    auto& ad = slot == Slot::Interstitial ? interstitialAd : staticInterstitialAd;
    if (ad && ad->canShowAd()) {
        // Raised before show(), so that if the ad sends the app to the background, the return
        // already finds it set and skips the app-open ad.
        otherAdsShowingBool = true;
        ad->show();
        if (slot == Slot::Interstitial)
            invoke("RequestInterstitial", 1.0f, [this] { RequestInterstitial(); });
        else
            invoke("RequestStaticInterstitial", 1.0f, [this] { RequestStaticInterstitial(); });
    } else {
        requestSlot(slot);
    }
    // True on each path, whether or not an ad was shown.
    return true;
}

// The pause, level-complete and level-failed calls all come down to this preload; showing is left
// to showSlot and adBreak.
void AdsCallerManager::requestInterstitialIfEmpty() {
    if (!interstitialAd) RequestInterstitial();
}

void AdsCallerManager::PauseAdCall() {
    requestInterstitialIfEmpty();
}

void AdsCallerManager::LevelCompleteAdCall() {
    requestInterstitialIfEmpty();
}

void AdsCallerManager::LevelFailedAdCall() {
    requestInterstitialIfEmpty();
}

// ---- rewarded ------------------------------------------------------------------------------

void AdsCallerManager::RequestAndLoadRewardedInterstitialAd() {
    if (gateClosed()) return;
    // The previous ad stays in the slot until the new one arrives.
    sdk().loadRewardedInterstitial(
        activeIds.rewardedInterstitialId, CreateAdRequest(),
        [h = hop()](std::shared_ptr<FullScreenAd> loaded, const engine::AdError* e) {
            const bool failed = e != nullptr;
            h([loaded, failed, msg = errorText(e)](AdsCallerManager& m) {
                if (failed) {
                    m.PrintStatus("Rewarded interstitial ad failed to load with error: " + msg);
                } else if (!loaded) {
                    m.PrintStatus("Rewarded interstitial ad failed to load.");
                } else {
                    m.PrintStatus("Rewarded interstitial ad loaded.");
                    m.rewardedInterstitialAd = loaded;
                    m.attachRewardedEvents(*loaded);
                }
            });
        });
}

void AdsCallerManager::RewardedAdShowMultiple() {
    if (engine::Device::current().internetReachability() == engine::NetworkReachability::NotReachable) {
        // No ad will open, so the next return to the foreground is free to show an app-open ad.
        otherAdsShowingBool = false;
        return;
    }
    // An ad that was already shown (its replacement failed to load) counts as none: showing it
    // again could never pay, and only a request brings a new one.
    if (!rewardedInterstitialAd || !rewardedInterstitialAd->canShowAd()) {
        // The load started here does not show its ad on arrival; the player's request has to be
        // made again.
        RequestAndLoadRewardedInterstitialAd();
        engine::Log::info("Reward based video ad is not ready yet");
        return;
    }
    otherAdsShowingBool = true;
    // The payout hangs on the SDK's reward callback. An ad closed without it is replaced but pays
    // nothing.
    rewardedInterstitialAd->show(
        [h = hop()](const engine::AdReward&) { h([](AdsCallerManager& m) { m.rewardEarned(); }); });
}

void AdsCallerManager::rewardEarned() {
    // The 500 is added only in the menu scene, where a balance of 1200 becomes 1700. In other
    // scenes the reward is signalled just by the flag that GiveReward sets.
    if (engine::Runtime::current().scenes().activeScene().buildIndex == state::kMenuScene)
        Keys::setCashDB(Keys::CashDB() + 500);
    GiveReward();
    RequestAndLoadRewardedInterstitialAd();
}

void AdsCallerManager::GiveReward() {
    Keys::setRewardWacthed(1);
    otherAdsShowingBool = false;
}

// ---- banners -------------------------------------------------------------------------------

void AdsCallerManager::TopBanner() {
    requestBanner(true);
}

void AdsCallerManager::RectangularBanner() {
    requestBanner(false);
}

void AdsCallerManager::requestBanner(bool top) {
    if (gateClosed()) return;
    auto& banner = top ? topBanner : rectangularBanner;
    // The old view goes before its replacement is created, so one position does not hold two
    // banners.
    if (banner) banner->destroy();
    banner =
        top ? sdk().createBanner(activeIds.topBannerId, engine::AdSize::banner(), engine::AdPosition::Top)
            : sdk().createBanner(activeIds.rectangularBannerId, engine::AdSize::mediumRectangle(),
                                 engine::AdPosition::BottomLeft);
    // With no view the slot stays null, and the show and hide calls skip it.
    if (!banner) return;
    // Events are attached before load() so that a quick result is not missed.
    attachBannerEvents(*banner, top);
    banner->load(CreateAdRequest());
}

void AdsCallerManager::ShowTopBanner() {
    if (gateClosed()) return;
    if (topBanner) topBanner->show();
}

void AdsCallerManager::HideTopBanner() {
    // Hiding does not ask the gate, so a visible banner can still be taken down after the gate has
    // closed.
    if (topBanner) topBanner->hide();
}

void AdsCallerManager::ShowRectangularBanner() {
    if (gateClosed()) return;
    if (rectangularBanner) rectangularBanner->show();
}

void AdsCallerManager::HideRectangularBanner() {
    if (rectangularBanner) rectangularBanner->hide();
}

// ---- app-open ------------------------------------------------------------------------------

void AdsCallerManager::RequestAndLoadAppOpenAd() {
    // Empties the slot first, so IsAppOpenAdAvailable() stays false until the new ad arrives.
    DestroyAppOpenAd();
    sdk().loadAppOpen(activeIds.appOpenId, engine::ScreenOrientation::LandscapeLeft, CreateAdRequest(),
                      [h = hop()](std::shared_ptr<FullScreenAd> loaded, const engine::AdError* e) {
                          const bool failed = e != nullptr;
                          h([loaded, failed, msg = errorText(e)](AdsCallerManager& m) {
                              if (failed) {
                                  m.PrintStatus("App open ad failed to load with error: " + msg);
                              } else if (!loaded) {
                                  m.PrintStatus("App open ad failed to load.");
                              } else {
                                  m.PrintStatus("App Open ad loaded. Please background the app and return.");
                                  m.appOpenAd = loaded;
                                  // The lifetime counts from the ad's arrival, not from the
                                  // request. After it runs out, ShowAppOpenAd loads a fresh ad
                                  // instead of showing this one.
                                  m.appOpenExpireTime = m.localNow() + APPOPEN_TIMEOUT;
                                  m.attachAppOpenEvents(*loaded);
                              }
                          });
                      });
}

bool AdsCallerManager::IsAppOpenAdAvailable() const {
    return appOpenAd && appOpenAd->canShowAd() && localNow() < appOpenExpireTime;
}

void AdsCallerManager::ShowAppOpenAd() {
    // Without this return, a call during a showing ad could fall through to the reload below,
    // which destroys the ad in the slot.
    if (isShowingAppOpenAd) return;
    // With nothing available this only starts a load; the ad is kept for a later call, such as the
    // next return to the foreground.
    if (IsAppOpenAdAvailable())
        appOpenAd->show();
    else
        RequestAndLoadAppOpenAd();
}

void AdsCallerManager::DestroyAppOpenAd() {
    if (appOpenAd) {
        appOpenAd->destroy();
        appOpenAd.reset();
    }
}

void AdsCallerManager::onApplicationPause(bool paused) {
    // Going to the background is ignored; the work below belongs to the return.
    if (paused || _instance.get() != this) return;
    // One raised flag skips one return: the first after an interstitial shows no app-open ad, and
    // the next one may, unless the flag was raised again.
    if (otherAdsShowingBool) {
        otherAdsShowingBool = false;
        return;
    }
    ShowAppOpenAd();
}

// ---- request flags -------------------------------------------------------------------------

void AdsCallerManager::onUpdate() {
    if (_instance.get() != this) return;
    // One interstitial flag per frame step; the rewarded request is looked at every frame.
    if (Keys::LoadAdCallDB() == 1) {
        Keys::setLoadAdCallDB(0);
    } else if (Keys::PauseAdCallDB() == 1) {
        requestInterstitialIfEmpty();
        Keys::setPauseAdCallDB(0);
    } else if (Keys::LvlCompleteAdCallDB() == 1) {
        requestInterstitialIfEmpty();
        Keys::setLvlCompleteAdCallDB(0);
    } else if (Keys::LvlFailedAdCallDB() == 1) {
        requestInterstitialIfEmpty();
        Keys::setLvlFailedAdCallDB(0);
    }
    if (Keys::RewardAdCallDB() == 1) {
        RewardedAdShowMultiple();
        // Cleared even if no ad was ready, so each raised flag gets one try.
        Keys::setRewardAdCallDB(0);
    }
}

// ---- ad events -----------------------------------------------------------------------------

namespace {

using Hopped = std::function<void(AdsCallerManager&)>;

// An SDK event (any thread) that runs `fn` on the manager at the next frame step.
template <class HopT> std::function<void()> on(const HopT& h, Hopped fn) {
    // The event keeps its own fn and passes a copy to each hop, so it can fire more than once.
    return [h, fn = std::move(fn)] { h(fn); };
}

// An event whose only effect is its status line.
template <class HopT> std::function<void()> says(const HopT& h, std::string line) {
    return on(h, [line = std::move(line)](AdsCallerManager& m) { m.PrintStatus(line); });
}

template <class HopT>
std::function<void(const engine::AdValue&)> paid(const HopT& h, const std::string& prefix) {
    // The value is only a reference inside the callback, so the text is finished here and the hop
    // carries just the line.
    return [h, what = prefix + " received a paid event."](const engine::AdValue& v) {
        h([line = paidText(what, v)](AdsCallerManager& m) { m.PrintStatus(line); });
    };
}

// The lines every full-screen format has: impression, click, failed show, paid.
template <class HopT> engine::FullScreenAdEvents fullScreenLines(const HopT& h, const std::string& prefix) {
    // Opened and closed stay unset here: each format fills them in itself, because their effects
    // on the flags and on reloading differ.
    engine::FullScreenAdEvents ev;
    ev.impression = says(h, prefix + " recorded an impression.");
    ev.clicked = says(h, prefix + " recorded a click.");
    ev.failedToShow = [h, what = prefix + " failed to show with error: "](const engine::AdError& e) {
        h([line = what + e.message](AdsCallerManager& m) { m.PrintStatus(line); });
    };
    ev.paid = paid(h, prefix);
    return ev;
}

} // namespace

void AdsCallerManager::attachFullScreenEvents(FullScreenAd& ad, const std::string& prefix) {
    // The handlers hold the Hop and their texts, not the ad, so an ad's own events do not keep it
    // alive.
    const Hop h = hop();
    engine::FullScreenAdEvents ev = fullScreenLines(h, prefix);
    ev.opened = on(h, [line = prefix + " opening."](AdsCallerManager& m) {
        m.PrintStatus(line);
        // Also covers adBreak, which shows the interstitial without raising the flag itself.
        m.otherAdsShowingBool = true;
    });
    ev.closed = on(h, [line = prefix + " closed."](AdsCallerManager& m) {
        // Stays raised: the return to the foreground that follows an interstitial shows no
        // app-open ad.
        m.otherAdsShowingBool = true;
        m.PrintStatus(line);
    });
    ad.setEvents(std::move(ev));
}

void AdsCallerManager::attachRewardedEvents(FullScreenAd& ad) {
    const std::string prefix = "Rewarded interstitial ad";
    const Hop h = hop();
    engine::FullScreenAdEvents ev = fullScreenLines(h, prefix);
    ev.opened = says(h, prefix + " opening.");
    ev.closed = on(h, [line = prefix + " closed."](AdsCallerManager& m) {
        m.PrintStatus(line);
        // Runs with or without a reward, so an ad closed early is replaced too.
        m.RequestAndLoadRewardedInterstitialAd();
        m.otherAdsShowingBool = false;
    });
    ad.setEvents(std::move(ev));
}

void AdsCallerManager::attachAppOpenEvents(FullScreenAd& ad) {
    const std::string prefix = "App open ad";
    const Hop h = hop();
    engine::FullScreenAdEvents ev = fullScreenLines(h, prefix);
    ev.opened = on(h, [line = prefix + " opened."](AdsCallerManager& m) {
        m.PrintStatus(line);
        // ShowAppOpenAd does nothing while this is set, so the closed event has to lower it again.
        m.isShowingAppOpenAd = true;
    });
    ev.closed = on(h, [line = prefix + " closed."](AdsCallerManager& m) {
        m.PrintStatus(line);
        // No reload starts here. The next ShowAppOpenAd requests one if the ad in the slot is no
        // longer available.
        m.isShowingAppOpenAd = false;
    });
    ad.setEvents(std::move(ev));
}

void AdsCallerManager::attachBannerEvents(engine::BannerView& banner, bool top) {
    const std::string prefix = "Banner ad";
    const Hop h = hop();
    engine::BannerEvents ev;
    ev.loaded = says(h, prefix + " loaded.");
    ev.failedToLoad = [h, top](const engine::AdError& e) {
        // A retry destroys the very banner that reported the failure, so it waits for the hop
        // instead of running inside that banner's callback.
        h([top, line = "Banner ad failed to load with error: " + e.message](AdsCallerManager& m) {
            m.PrintStatus(line);
            // Each position has its own counter. Failures 1 and 2 ask again, failure 3 stops, and
            // a successful load does not set the count back.
            int& counter = top ? m.TopCounter : m.RectangularCounter;
            ++counter;
            // Three tries in the life of the program, unless a caller asks again.
            if (counter <= 2) m.requestBanner(top);
        });
    };
    ev.impression = says(h, prefix + " recorded an impression.");
    ev.clicked = says(h, prefix + " recorded a click.");
    ev.opened = says(h, prefix + " opening.");
    ev.closed = says(h, prefix + " closed.");
    ev.paid = paid(h, prefix);
    banner.setEvents(std::move(ev));
}

// ---- ad break ------------------------------------------------------------------------------

void AdsCallerManager::showAdBreakerPanal() {
    startRoutine(adBreak());
}

engine::Routine AdsCallerManager::adBreak() {
    // A Ref, because the panel may be destroyed during the wait below, for example by a scene
    // change; it is tested again before being closed.
    engine::Ref<GameObject> panel;
    // The first manager with an instance supplies the panel. With none of them, the break runs
    // without one.
    if (manager::instance)
        panel = manager::instance->Adsbreakss;
    else if (manager2::instance)
        panel = manager2::instance->Adsbreakssrace;
    else if (manager3::instance)
        panel = manager3::instance->Adsbreakrescue;
    if (panel) panel->setActive(true);
    engine::Log::info("Ads show");
    co_await engine::realSeconds(1.0f);
    // The ad is looked up after the wait, since a request may have replaced it meanwhile. If none
    // is ready, the panel just closes and no load is started here.
    if (interstitialAd && interstitialAd->canShowAd()) interstitialAd->show();
    if (panel) panel->setActive(false);
}
