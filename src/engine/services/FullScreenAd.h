#pragma once
// A loaded full-screen ad: an interstitial, a rewarded interstitial or an app-open ad. The SDK
// may raise its events on any thread; handlers are set on the main thread before the show.
#include <functional>
#include <mutex>

#include "engine/services/AdTypes.h"

namespace engine {

struct FullScreenAdEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdValue&)> paid;
};

class FullScreenAd {
  public:
    using RewardCallback = std::function<void(const AdReward&)>;

    explicit FullScreenAd(AdFormat format) : format_(format) {}
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat format() const { return format_; }
    virtual bool canShowAd() const = 0;
    // Main thread. A rewarded ad calls `onEarned` once the player has watched enough of it.
    virtual void show(RewardCallback onEarned = {}) = 0;
    virtual void destroy() = 0;

    void setEvents(FullScreenAdEvents events) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_ = std::move(events);
    }

  protected:
    // For implementations: raise an event on the calling thread.
    void raiseOpened() { raise(&FullScreenAdEvents::opened); }
    void raiseClosed() { raise(&FullScreenAdEvents::closed); }
    void raiseImpression() { raise(&FullScreenAdEvents::impression); }
    void raiseClicked() { raise(&FullScreenAdEvents::clicked); }
    void raiseFailedToShow(const AdError& e) { raise(&FullScreenAdEvents::failedToShow, e); }
    void raisePaid(const AdValue& v) { raise(&FullScreenAdEvents::paid, v); }

  private:
    template <class F, class... A> void raise(F FullScreenAdEvents::*which, const A&... args) {
        F handler;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            handler = events_.*which;
        }
        // Called outside the lock: a handler may set new events or destroy the ad.
        if (handler) handler(args...);
    }

    const AdFormat format_;
    std::mutex mutex_;
    FullScreenAdEvents events_;
};

} // namespace engine
