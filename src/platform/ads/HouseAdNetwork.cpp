/*
 * Simulates an advertising service inside the process. A load is decided at once on the calling
 * thread, which rolls the dice and builds the ad, and only the answer is posted to the worker with
 * a random delay. Callbacks therefore run on the worker thread, not the caller's. The
 * configuration, dice and worker live in one shared state that ads and banners are also given, and
 * the destructor stops the worker before letting go of it.
 */
#include "platform/ads/HouseAdNetwork.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "platform/ads/HouseAdShared.h"
#include "platform/ads/HouseBannerView.h"
#include "platform/ads/HouseFullScreenAd.h"

namespace platform {

HouseAdNetwork::HouseAdNetwork(HouseAdConfig config)
    : shared_(std::make_shared<HouseAdShared>(std::move(config), engine::Runtime::current())) {}

HouseAdNetwork::~HouseAdNetwork() {
    // No task may outlive the runtime it posts to, and none may drop the shared state.
    shared_->worker.stop();
}

const HouseAdConfig& HouseAdNetwork::config() const {
    return shared_->config;
}

void HouseAdNetwork::initialize(std::function<void()> onComplete) {
    if (!shared_->config.enabled) engine::Log::info("House ads are switched off: every load will fail");
    // Completion is reported even when ads are switched off; only the loads fail then.
    shared_->worker.post(shared_->latency(), [done = std::move(onComplete)] {
        if (done) done();
    });
}

void HouseAdNetwork::setMediationConsent(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(consentMutex_);
    consent_[key] = value;
}

bool HouseAdNetwork::mediationConsent(const std::string& key) const {
    std::lock_guard<std::mutex> lock(consentMutex_);
    auto it = consent_.find(key);
    return it != consent_.end() && it->second;
}

void HouseAdNetwork::load(engine::AdFormat format, bool staticCreative, LoadCallback done) {
    HouseAdShared& s = *shared_;
    const bool off = !s.config.enabled;
    // A switched-off network rolls nothing and an error skips the fill roll, so fillRate is a
    // share of the loads that did not fail.
    const bool error = !off && s.roll() < s.config.loadErrorRate;
    const bool filled = !off && !error && s.roll() < s.config.fillRate;
    std::shared_ptr<HouseFullScreenAd> ad;
    if (filled) ad = std::make_shared<HouseFullScreenAd>(format, staticCreative, s.nextCreative(), shared_);
    s.worker.post(s.latency(), [ad, off, error, done = std::move(done)] {
        if (!done) return;
        // Three answers are possible: an ad, an error, or two nulls for no fill. The error is a
        // local, so its pointer is good only during the callback.
        if (ad) return done(ad, nullptr);
        if (off) {
            engine::AdError e{"House ads are switched off."};
            return done(nullptr, &e);
        }
        if (error) {
            engine::AdError e{"Network error (simulated)."};
            return done(nullptr, &e);
        }
        done(nullptr, nullptr); // no fill
    });
}

void HouseAdNetwork::loadInterstitial(const std::string& unitId, const engine::AdRequest&,
                                      LoadCallback done) {
    // One unit per slot; the static one is named so.
    const bool isStatic = unitId.find("static") != std::string::npos;
    load(engine::AdFormat::Interstitial, isStatic, std::move(done));
}

void HouseAdNetwork::loadRewardedInterstitial(const std::string&, const engine::AdRequest&,
                                              LoadCallback done) {
    load(engine::AdFormat::RewardedInterstitial, false, std::move(done));
}

void HouseAdNetwork::loadAppOpen(const std::string&, engine::ScreenOrientation, const engine::AdRequest&,
                                 LoadCallback done) {
    load(engine::AdFormat::AppOpen, false, std::move(done));
}

std::shared_ptr<engine::BannerView>
HouseAdNetwork::createBanner(const std::string& unitId, engine::AdSize size, engine::AdPosition position) {
    return HouseBannerView::make(unitId, size, position, shared_);
}

bool HouseAdNetwork::waitUntilIdle(double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The count includes the task now running, so zero means its callback has returned too. Work
    // handed on to the main thread is not counted.
    while (shared_->worker.pending() > 0) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace platform
