/*
 * Records loads and banners in call order and holds their callbacks until the test answers. A load
 * call appends an unanswered entry; fill, fail and noFill find the oldest such entry of a format,
 * mark it and run its callback on the calling thread. Entries are never removed here, so the
 * counts and last-item lookups cover answered ones too.
 */
#include "engine/services/FakeAdSdk.h"

#include <thread>

namespace engine {

void FakeAdSdk::initialize(std::function<void()> onComplete) {
    ++initializeCalls;
    // A second call before completion replaces the first callback, which then never runs.
    initDone_ = std::move(onComplete);
}

void FakeAdSdk::setMediationConsent(const std::string& key, bool value) {
    consent.emplace_back(key, value);
}

void FakeAdSdk::loadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) {
    unitLog.push_back(unitId);
    // An interstitial load has no orientation argument, so the entry carries the default one.
    loads.push_back(
        {AdFormat::Interstitial, unitId, request, ScreenOrientation::LandscapeLeft, std::move(done)});
}

void FakeAdSdk::loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                         LoadCallback done) {
    unitLog.push_back(unitId);
    loads.push_back(
        {AdFormat::RewardedInterstitial, unitId, request, ScreenOrientation::LandscapeLeft, std::move(done)});
}

void FakeAdSdk::loadAppOpen(const std::string& unitId, ScreenOrientation orientation,
                            const AdRequest& request, LoadCallback done) {
    unitLog.push_back(unitId);
    loads.push_back({AdFormat::AppOpen, unitId, request, orientation, std::move(done)});
}

std::shared_ptr<BannerView> FakeAdSdk::createBanner(const std::string& unitId, AdSize size,
                                                    AdPosition position) {
    unitLog.push_back(unitId);
    auto b = std::make_shared<Banner>(unitId, size, position);
    banners.push_back(b);
    return b;
}

bool FakeAdSdk::completeInitialization() {
    if (!initDone_) return false;
    auto done = std::move(initDone_);
    // Cleared before the call, so the callback may call initialize again and have its new callback
    // kept.
    initDone_ = nullptr;
    done();
    return true;
}

// The pointer goes into `loads` and dangles once the vector grows. With entries Interstitial,
// AppOpen, Interstitial, two interstitial fills answer the first and then the third.
FakeAdSdk::Load* FakeAdSdk::oldestPending(AdFormat format) {
    for (auto& l : loads)
        if (l.format == format && !l.answered) return &l;
    return nullptr;
}

std::shared_ptr<FakeAdSdk::Ad> FakeAdSdk::fill(AdFormat format) {
    Load* l = oldestPending(format);
    if (!l) return nullptr;
    // Marked before the callback runs, so a nested fill moves on to the next load.
    l->answered = true;
    auto ad = std::make_shared<Ad>(format);
    auto done = l->done; // the callback may start a new load, which grows `loads`
    if (done) done(ad, nullptr);
    return ad;
}

bool FakeAdSdk::fail(AdFormat format, std::string message) {
    Load* l = oldestPending(format);
    if (!l) return false;
    l->answered = true;
    AdError e{std::move(message)};
    auto done = l->done;
    // The error is a local, so its pointer is valid only during the callback.
    if (done) done(nullptr, &e);
    return true;
}

bool FakeAdSdk::noFill(AdFormat format) {
    Load* l = oldestPending(format);
    if (!l) return false;
    l->answered = true;
    auto done = l->done;
    if (done) done(nullptr, nullptr);
    return true;
}

int FakeAdSdk::loadCount(AdFormat format) const {
    int n = 0;
    for (const auto& l : loads)
        n += l.format == format;
    return n;
}

int FakeAdSdk::pendingCount(AdFormat format) const {
    int n = 0;
    for (const auto& l : loads)
        n += l.format == format && !l.answered;
    return n;
}

// Finds answered loads as well; the pointer holds until the next load is recorded.
const FakeAdSdk::Load* FakeAdSdk::lastLoad(AdFormat format) const {
    for (auto it = loads.rbegin(); it != loads.rend(); ++it)
        if (it->format == format) return &*it;
    return nullptr;
}

std::shared_ptr<FakeAdSdk::Banner> FakeAdSdk::lastBanner(const std::string& unitId) const {
    for (auto it = banners.rbegin(); it != banners.rend(); ++it)
        if ((*it)->unitId == unitId) return *it;
    return nullptr;
}

int FakeAdSdk::bannerCount(const std::string& unitId) const {
    int n = 0;
    for (const auto& b : banners)
        n += b->unitId == unitId;
    return n;
}

void FakeAdSdk::onOtherThread(const std::function<void()>& fn) {
    std::thread t(fn);
    // Waiting here lets `fn` capture the caller's locals by reference, and its effects are visible
    // on return.
    t.join();
}

} // namespace engine
