/*
 * Draws a banner card and decides when it can be seen. The card is built hidden, and load() rolls
 * the outcome on the calling thread and posts the answer to the worker. From there the event is
 * raised on the worker thread, while the card's change is sent to the main thread. show(), hide()
 * and onLoaded() only set flags, and apply() combines them, so they may come in any order.
 * Destroying the view is final: no later call shows the card again.
 */
#include "platform/ads/HouseBannerView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "platform/ads/HouseAdShared.h"
#include "platform/ads/HouseCreative.h"

namespace platform {

using engine::AdPosition;
using engine::UiBuilder;
using engine::UiPlacement;

namespace {

UiPlacement placeOf(engine::AdSize size, AdPosition position) {
    // The pivot sits on the anchor, so the card's edge meets the screen's.
    const engine::Vector2 s{static_cast<float>(size.width), static_cast<float>(size.height)};
    switch (position) {
    case AdPosition::Top:
        return UiPlacement::at({0.5f, 1.0f}, {0, 0}, s);
    case AdPosition::Bottom:
        return UiPlacement::at({0.5f, 0.0f}, {0, 0}, s);
    case AdPosition::TopLeft:
        return UiPlacement::at({0, 1}, {0, 0}, s);
    case AdPosition::TopRight:
        return UiPlacement::at({1, 1}, {0, 0}, s);
    case AdPosition::BottomLeft:
        return UiPlacement::at({0, 0}, {0, 0}, s);
    case AdPosition::BottomRight:
        return UiPlacement::at({1, 0}, {0, 0}, s);
    case AdPosition::Center:
        break;
    }
    return UiPlacement::centered({0, 0}, s);
}

} // namespace

HouseBannerView::HouseBannerView(std::string unitId, engine::AdSize size, AdPosition position,
                                 std::weak_ptr<HouseAdShared> shared)
    : BannerView(size, position), unitId_(std::move(unitId)), shared_(std::move(shared)) {}

std::shared_ptr<HouseBannerView> HouseBannerView::make(std::string unitId, engine::AdSize size,
                                                       AdPosition position,
                                                       std::weak_ptr<HouseAdShared> shared) {
    auto view = std::make_shared<HouseBannerView>(std::move(unitId), size, position, shared);
    // Building needs a finished shared_ptr, because build() calls weak_from_this(), which is still
    // empty inside the constructor. If the shared state is gone, the view is returned without a
    // card.
    if (auto s = shared.lock()) view->build(s->nextCreative());
    return view;
}

HouseBannerView::~HouseBannerView() {
    // Dropped without destroy(): the card goes on the main thread.
    if (destroyed_ || !root_) return;
    if (auto s = shared_.lock())
        s->rt->runOnMainThread([root = root_] {
            if (engine::GameObject* g = root.get()) engine::GameObject::destroy(g);
        });
}

void HouseBannerView::build(const HousePromotion& p) {
    auto& canvas = UiBuilder::canvas("HouseBanner " + unitId_, kSortingOrder);
    engine::GameObject& g = canvas.gameObject();
    engine::GameObject::dontDestroyOnLoad(g);
    // Heights up to 90 use the one-line strip; a 250-high card gets the rectangle with body text.
    const bool small = size().height <= 90;
    auto& card = UiBuilder::button(g, "Card", placeOf(size(), position()), "", {}, engine::Color::white());
    HouseCreative::draw(card.gameObject(), p, small ? CreativeLayout::Banner : CreativeLayout::Rectangle);
    // A press counts as a click; a house ad opens nothing.
    card.onClick.addListener([weak = weak_from_this()] {
        // The card owns this listener, so a strong pointer here would let the card keep its own
        // view alive. The posted task does hold one, until the click has been raised.
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        if (auto s = self->shared_.lock()) s->worker.post(0.0, [self] { self->raiseClicked(); });
    });
    g.setActive(false);
    root_ = g.ref();
}

void HouseBannerView::load(const engine::AdRequest&) {
    auto s = shared_.lock();
    if (!s || destroyed_) return;
    // Numbers each load so that only the newest can reveal the card. After two quick calls, the
    // first answer carries 1 while loadSerial_ is 2, and its onLoaded() is skipped; its loaded
    // event is still raised.
    const int serial = ++loadSerial_;
    const bool off = !s->config.enabled;
    const bool error = !off && s->roll() < s->config.loadErrorRate;
    const bool filled = !off && !error && s->roll() < s->config.fillRate;
    // A plain pointer is enough here: the network joins the worker before it lets go of the shared
    // state.
    engine::Runtime* rt = s->rt;
    s->worker.post(s->latency(), [self = shared_from_this(), rt, serial, off, error, filled] {
        if (filled) {
            rt->runOnMainThread([weak = std::weak_ptr<HouseBannerView>(self), serial] {
                if (auto b = weak.lock(); b && b->loadSerial_ == serial) b->onLoaded();
            });
            self->raiseLoaded();
        } else {
            self->raiseFailedToLoad(engine::AdError{off     ? "House ads are switched off."
                                                    : error ? "Network error (simulated)."
                                                            : "No fill."});
        }
    });
}

void HouseBannerView::onLoaded() {
    if (destroyed_) return;
    loaded_ = true;
    apply();
}

void HouseBannerView::show() {
    // Before a load has filled, this only records the wish, and onLoaded() acts on it.
    wanted_ = true;
    apply();
}

void HouseBannerView::hide() {
    wanted_ = false;
    apply();
}

bool HouseBannerView::visible() const {
    return root_ && root_->activeSelf();
}

void HouseBannerView::apply() {
    const bool on = wanted_ && loaded_ && !destroyed_;
    if (root_) root_->setActive(on);
    // The impression is raised once per view, at its first showing; hiding, showing again or
    // reloading does not repeat it.
    if (on && !impressed_) {
        impressed_ = true;
        if (auto s = shared_.lock())
            s->worker.post(0.0, [self = shared_from_this()] { self->raiseImpression(); });
    }
}

void HouseBannerView::destroy() {
    if (destroyed_) return;
    // Set before the card goes, so a late load answer or click finds the view closed, and the
    // destructor has nothing left to post.
    destroyed_ = true;
    if (engine::GameObject* g = root_.get()) engine::GameObject::destroy(g);
    root_.reset();
}

} // namespace platform
