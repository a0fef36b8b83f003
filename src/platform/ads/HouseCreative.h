#pragma once
// Draws one promotion with the game's own UI parts: a coloured card with a headline, a line of
// text, a small aircraft emblem and the "AD" mark, laid out for a banner, a rectangle or the
// whole screen.
#include "engine/core/GameObject.h"
#include "platform/ads/HouseAdConfig.h"

namespace platform {

enum class CreativeLayout { Banner, Rectangle, FullScreen };

struct HouseCreative {
    // Fills `card` (an element with a RectTransform) with the promotion.
    static void draw(engine::GameObject& card, const HousePromotion& p, CreativeLayout layout);
};

} // namespace platform
