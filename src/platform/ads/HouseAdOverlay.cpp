/*
 * Builds and runs the full-screen ad screen. open() makes the canvas, draws the promotion and sets
 * up one of three kinds: app-open adds a continue button, rewarded a countdown ring, and a
 * non-static interstitial a progress bar and a moving aircraft. The timed kinds share left_ and
 * total_, which onUpdate() counts down and refresh() turns into fills and texts. Every way out
 * goes through close(), which reports to the ad whether the reward was earned.
 */
#include "platform/ads/HouseAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "platform/ads/HouseCreative.h"
#include "platform/ads/HouseFullScreenAd.h"

namespace platform {

using engine::Color;
using engine::ImageShape;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::UiPlacement;

namespace {

// Rounds up, so 4.2 shows as 5 and 0.1 as 1: a zero never appears while time is left.
std::string wholeSeconds(float s) {
    return std::to_string(static_cast<int>(std::ceil(s > 0 ? s : 0)));
}

} // namespace

engine::Ref<engine::GameObject> HouseAdOverlay::open(const std::shared_ptr<HouseFullScreenAd>& ad,
                                                     const HouseAdConfig& config) {
    auto& canvas = UiBuilder::canvas(kRootName, kSortingOrder);
    engine::GameObject& g = canvas.gameObject();
    engine::GameObject::dontDestroyOnLoad(g);
    auto& o = g.addComponent<HouseAdOverlay>();
    o.ad_ = ad;
    const engine::AdFormat format = ad->format();
    o.rewarded_ = format == engine::AdFormat::RewardedInterstitial;

    // The card takes every press that is not the close button: nothing reaches the game.
    std::weak_ptr<HouseFullScreenAd> weak = ad;
    // The handler holds the ad weakly, so the button does not keep it alive; the overlay's own ad_
    // does that until close().
    auto& card = UiBuilder::button(g, "Card", UiPlacement::fill(), "", [weak] {
        if (auto a = weak.lock()) a->overlayClicked();
    });
    HouseCreative::draw(card.gameObject(), ad->promotion(), CreativeLayout::FullScreen);

    engine::Ref<HouseAdOverlay> self(&o);
    auto closeIt = [self] {
        if (self) self->close();
    };
    if (format == engine::AdFormat::AppOpen) {
        UiBuilder::text(g, "WelcomeBack", UiPlacement::at({0.5f, 1}, {0, -60}, {900, 60}), "WELCOME BACK", 40)
            .setBold(true);
        UiBuilder::button(g, kContinueName, UiPlacement::at({0.5f, 0}, {0, 90}, {420, 96}),
                          "CONTINUE TO GAME", closeIt, Color(0.3f, 0.8f, 0.3f));
    }
    auto& close = UiBuilder::button(g, kCloseName, UiPlacement::at({1, 1}, {-60, -60}, {84, 84}), "", closeIt,
                                    Color(0, 0, 0, 0.55f), ImageShape::Circle);
    UiBuilder::image(close.gameObject(), "Cross", UiPlacement::fill(22, 22, 22, 22), Color::white(),
                     ImageShape::Cross)
        .setRaycastTarget(false);
    o.close_ = &close;

    if (o.rewarded_) {
        // The close button stays active during this countdown. Leaving early is allowed, and
        // close() then passes on an earned_ that is still false.
        o.total_ = o.left_ = config.rewardSeconds;
        auto& ringBg = UiBuilder::image(g, "RewardRingBack", UiPlacement::at({0.5f, 0}, {0, 78}, {120, 120}),
                                        Color(0, 0, 0, 0.45f), ImageShape::Circle);
        ringBg.setRaycastTarget(false);
        auto& ring = UiBuilder::image(ringBg.gameObject(), "RewardRing", UiPlacement::fill(),
                                      Color(1, 0.85f, 0.2f), ImageShape::Ring);
        ring.setType(engine::ImageType::Filled);
        ring.setFillMethod(engine::FillMethod::Radial360);
        ring.setRaycastTarget(false);
        o.ring_ = &ring;
        o.countdown_ = &UiBuilder::text(ringBg.gameObject(), "HouseAdCountdown", UiPlacement::fill(), "", 54);
        o.countdown_->setBold(true);
        UiBuilder::text(g, "HouseAdRewardHint", UiPlacement::at({0.5f, 0}, {0, 22}, {1000, 44}), "", 28);
    } else if (format == engine::AdFormat::Interstitial && !ad->staticCreative()) {
        // The moving kind: a bar runs along the bottom and the close button comes after a moment.
        o.total_ = o.left_ = config.interstitialCloseAfter;
        UiBuilder::image(g, "ProgressBack", UiPlacement::fill(0, 0, 0, 712), Color(0, 0, 0, 0.4f))
            .setRaycastTarget(false);
        auto& bar = UiBuilder::image(g, "Progress", UiPlacement::fill(0, 0, 0, 712), Color(1, 0.85f, 0.2f));
        bar.setType(engine::ImageType::Filled);
        bar.setFillMethod(engine::FillMethod::Horizontal);
        bar.setRaycastTarget(false);
        o.progress_ = &bar;
        o.countdown_ =
            &UiBuilder::text(g, "HouseAdCountdown", UiPlacement::at({1, 1}, {-60, -60}, {84, 84}), "", 36);
        // With no wait the button must stay active: onUpdate() returns early when left_ is 0 and
        // would never bring it back.
        if (o.left_ > 0) close.gameObject().setActive(false);
        // HouseCreative gives its aircraft this name. If it is not found, flyer_ stays empty and
        // nothing moves.
        if (engine::GameObject* e = card.gameObject().child("Emblem"))
            o.flyer_ = e->getComponent<engine::RectTransform>();
    }
    // Fills the texts and bars now, so they are right before the first update.
    o.refresh();
    return g.ref();
}

void HouseAdOverlay::onUpdate() {
    if (closed_) return;
    if (flyer_) {
        // The moving kind: its aircraft crosses the screen, again and again.
        flown_ += engine::Time::unscaledDeltaTime();
        // The span is a 1280-wide layout plus the emblem's width of 440, so x runs from -860 to
        // 860 and the jump back happens off screen. At time 0, x is 860 - 860 = 0, the centre; a
        // full crossing takes 1720 / 260, about 6.6 seconds.
        const float span = 1280.0f + 440.0f;
        const float x = std::fmod(flown_ * 260.0f + span * 0.5f, span) - span * 0.5f;
        flyer_->setAnchoredPosition({x, flyer_->anchoredPosition().y});
    }
    // The aircraft has already moved above, so it keeps flying after the countdown ends.
    if (left_ <= 0.0f) return;
    left_ -= engine::Time::unscaledDeltaTime();
    // This runs once per overlay: with left_ at exactly 0, later frames stop at the return above.
    if (left_ <= 0.0f) {
        left_ = 0.0f;
        if (rewarded_) earned_ = true;
        if (close_) close_->gameObject().setActive(true);
    }
    refresh();
}

void HouseAdOverlay::refresh() {
    // With 5 seconds in total and 2 left, the fill is 0.6. A total of 0 counts as done and avoids
    // dividing by zero.
    const float done = total_ > 0 ? 1.0f - left_ / total_ : 1.0f;
    if (ring_) ring_->setFillAmount(done);
    if (progress_) progress_->setFillAmount(done);
    if (countdown_) countdown_->setText(left_ > 0 ? wholeSeconds(left_) : (rewarded_ ? "OK" : ""));
    if (rewarded_)
        if (engine::GameObject* hint = gameObject().child("HouseAdRewardHint"))
            if (auto* t = hint->getComponent<engine::Text>())
                t->setText(earned_ ? "Reward earned! Close to collect it."
                                   : "Reward in " + wholeSeconds(left_) + " s - closing now gives no reward");
}

void HouseAdOverlay::close() {
    if (closed_) return;
    // Set first, so a second press or a call made from within overlayClosed() does nothing.
    closed_ = true;
    engine::GameObject::destroy(&gameObject());
    // The local takes over the overlay's reference and keeps the ad alive until overlayClosed()
    // has returned, even if it was the last one.
    auto ad = std::move(ad_);
    if (ad) ad->overlayClosed(earned_);
}

} // namespace platform
