#pragma once
// A scriptable advertising SDK for tests: it records every call and answers nothing until the
// test says so (fill a load, fail it, raise an event, earn a reward), from whichever thread the
// test picks. Calls are from one thread at a time.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdSdk.h"

namespace engine {

class FakeAdSdk : public AdSdk {
  public:
    class Ad : public FullScreenAd {
      public:
        using FullScreenAd::FullScreenAd;
        bool showable = true; // false: canShowAd says no
        int shows = 0;
        bool destroyed = false;

        bool canShowAd() const override { return showable && !destroyed && shows == 0; }
        void show(RewardCallback onEarned) override {
            ++shows;
            earned_ = std::move(onEarned);
        }
        void destroy() override { destroyed = true; }

        void open() { raiseOpened(); }
        void close() { raiseClosed(); }
        void impression() { raiseImpression(); }
        void click() { raiseClicked(); }
        void failToShow(std::string message) { raiseFailedToShow(AdError{std::move(message)}); }
        void pay(std::string currency, int64_t value) { raisePaid(AdValue{std::move(currency), value}); }
        // The player watched enough of a rewarded ad.
        void earn() {
            if (earned_) earned_(AdReward{"coins", 1.0});
        }

      private:
        RewardCallback earned_;
    };

    class Banner : public BannerView {
      public:
        Banner(std::string unit, AdSize s, AdPosition p) : BannerView(s, p), unitId(std::move(unit)) {}
        std::string unitId;
        std::vector<AdRequest> loads;
        bool visible = false;
        int shows = 0, hides = 0;
        bool destroyed = false;

        void load(const AdRequest& request) override { loads.push_back(request); }
        void show() override {
            ++shows;
            visible = true;
        }
        void hide() override {
            ++hides;
            visible = false;
        }
        void destroy() override { destroyed = true; }

        void loaded() { raiseLoaded(); }
        void failToLoad(std::string message) { raiseFailedToLoad(AdError{std::move(message)}); }
        void impression() { raiseImpression(); }
        void click() { raiseClicked(); }
        void open() { raiseOpened(); }
        void close() { raiseClosed(); }
        void pay(std::string currency, int64_t value) { raisePaid(AdValue{std::move(currency), value}); }
    };

    struct Load {
        AdFormat format;
        std::string unitId;
        AdRequest request;
        ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
        LoadCallback done;
        bool answered = false;
    };

    void initialize(std::function<void()> onComplete) override;
    void setMediationConsent(const std::string& key, bool value) override;
    void loadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    void loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                  LoadCallback done) override;
    void loadAppOpen(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback done) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;

    // Scripting. Each answers the oldest unanswered load of the format; false/null when none.
    bool completeInitialization();
    std::shared_ptr<Ad> fill(AdFormat format);
    bool fail(AdFormat format, std::string message);
    bool noFill(AdFormat format); // neither an ad nor an error
    int loadCount(AdFormat format) const;
    int pendingCount(AdFormat format) const;
    const Load* lastLoad(AdFormat format) const;
    // Banners in creation order; the last one made for a unit.
    std::shared_ptr<Banner> lastBanner(const std::string& unitId) const;
    int bannerCount(const std::string& unitId) const;

    // Runs `fn` on a new thread and waits for it: callbacks that arrive off the main thread.
    static void onOtherThread(const std::function<void()>& fn);

    int initializeCalls = 0;
    std::vector<std::string> unitLog; // the unit of every load and banner made, in call order
    std::vector<std::pair<std::string, bool>> consent;
    std::vector<Load> loads;
    std::vector<std::shared_ptr<Banner>> banners;

  private:
    Load* oldestPending(AdFormat format);
    std::function<void()> initDone_;
};

} // namespace engine
