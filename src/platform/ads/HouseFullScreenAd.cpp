/*
 * Carries one ad from show to close. show() either posts a single failure event or puts the
 * overlay up, pauses the game and posts the opened events; overlayClosed() later lifts the pause
 * and posts the reward and the closed event. Events go through the shared worker, and every posted
 * task holds a shared_ptr to the ad, so the ad outlives its pending events.
 */
#include "platform/ads/HouseFullScreenAd.h"

#include "platform/ads/HouseAdOverlay.h"
#include "platform/ads/HouseAdShared.h"

namespace platform {

HouseFullScreenAd::HouseFullScreenAd(engine::AdFormat format, bool staticCreative, HousePromotion promotion,
                                     std::weak_ptr<HouseAdShared> shared)
    : FullScreenAd(format), static_(staticCreative), promotion_(std::move(promotion)),
      shared_(std::move(shared)) {}

void HouseFullScreenAd::show(RewardCallback onEarned) {
    auto s = shared_.lock();
    if (!s) return;
    auto self = shared_from_this();
    auto failShow = [&](const char* why) {
        s->worker.post(0.0,
                       [self, msg = std::string(why)] { self->raiseFailedToShow(engine::AdError{msg}); });
    };
    if (destroyed_) return failShow("The ad was destroyed.");
    if (shown_) return failShow("The ad has already been shown.");
    // A simulated failure leaves shown_ false, so canShowAd() stays true and show() may be tried
    // again.
    if (s->roll() < s->config.showErrorRate) return failShow("The ad could not be shown (simulated).");

    shown_ = true;
    onEarned_ = std::move(onEarned);
    overlay_ = HouseAdOverlay::open(self, s->config);
    // The game is covered: it hears what it would hear when the player left it.
    engine::Runtime* rt = s->rt;
    rt->runOnMainThread([rt] { rt->sendApplicationPause(true); });
    s->worker.post(0.0, [self] {
        self->raiseOpened();
        self->raiseImpression();
    });
}

void HouseFullScreenAd::overlayClosed(bool rewardEarned) {
    // Dropped before the lock, so onScreen() turns false even when the shared state is gone.
    overlay_.reset();
    auto s = shared_.lock();
    if (!s) return;
    engine::Runtime* rt = s->rt;
    rt->runOnMainThread([rt] { rt->sendApplicationPause(false); });
    // The reward is paid as the ad goes, so the game it pays into is running again.
    s->worker.post(0.0, [self = shared_from_this(), rewardEarned] {
        // Paid before the closed event, so a listener to that event finds the reward already
        // given.
        if (rewardEarned && self->onEarned_) self->onEarned_(engine::AdReward{"coins", 1.0});
        self->raiseClosed();
    });
}

void HouseFullScreenAd::overlayClicked() {
    if (auto s = shared_.lock()) s->worker.post(0.0, [self = shared_from_this()] { self->raiseClicked(); });
}

} // namespace platform
