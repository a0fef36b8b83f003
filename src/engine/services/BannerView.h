/*
 * Defines the banner interface and the event delivery its implementations share. The game stores
 * handlers with setEvents; a derived class calls a raise method, which looks up the matching
 * handler under the mutex and runs it on the calling thread.
 */
#pragma once
// A banner: made with a size and a place on the screen, loaded with a request, then shown and
// hidden by the game. The SDK may raise its events on any thread.
#include <functional>
#include <mutex>

#include "engine/services/AdRequest.h"
#include "engine/services/AdTypes.h"

namespace engine {

struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const AdValue&)> paid;
};

class BannerView {
  public:
    BannerView(AdSize size, AdPosition position) : size_(size), position_(position) {}
    virtual ~BannerView() = default;
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    // Main thread.
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;

    // Replaces the whole set at once: a handler left empty in `events` is removed, not kept from
    // before.
    void setEvents(BannerEvents events) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_ = std::move(events);
    }

  protected:
    void raiseLoaded() { raise(&BannerEvents::loaded); }
    void raiseFailedToLoad(const AdError& e) { raise(&BannerEvents::failedToLoad, e); }
    void raiseImpression() { raise(&BannerEvents::impression); }
    void raiseClicked() { raise(&BannerEvents::clicked); }
    void raiseOpened() { raise(&BannerEvents::opened); }
    void raiseClosed() { raise(&BannerEvents::closed); }
    void raisePaid(const AdValue& v) { raise(&BannerEvents::paid, v); }

  private:
    // `which` picks the BannerEvents field, so one body serves handlers of different signatures.
    // The handler is copied under the lock and called after it is released, because a handler that
    // calls setEvents would otherwise lock the same mutex twice. A copy already taken still runs
    // after another thread replaces the events.
    template <class F, class... A> void raise(F BannerEvents::*which, const A&... args) {
        F handler;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            handler = events_.*which;
        }
        if (handler) handler(args...);
    }

    const AdSize size_;
    const AdPosition position_;
    std::mutex mutex_;
    BannerEvents events_;
};

} // namespace engine
