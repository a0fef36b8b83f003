/*
 * Draws a promotion onto a card from plain shapes and text, with no image files. draw() lays down
 * a background in the promotion's colour and then places the emblem, texts and AD tag for one of
 * three layouts. The emblem's parts are fractions of its box, so the same drawing serves each
 * size. Most added images ignore presses, leaving them to what lies beneath.
 */
#include "platform/ads/HouseCreative.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace platform {

using engine::Color;
using engine::ImageShape;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::UiPlacement;

namespace {

// Scales the colour channels and keeps alpha, so a see-through colour stays equally see-through.
Color darker(const Color& c, float f) {
    return Color(c.r * f, c.g * f, c.b * f, c.a);
}

// A little aircraft seen from above, from the toolkit's shapes, with a sun behind it.
void emblem(engine::GameObject& parent, const UiPlacement& at, const Color& tint) {
    // HouseAdOverlay looks this name up to move the aircraft, so the two must change together.
    auto& box = UiBuilder::element(parent, "Emblem", at);
    engine::GameObject& g = box.gameObject();
    const float w = at.size.x, h = at.size.y;
    // Sized by the shorter side to stay inside the box: a 200 by 110 box gives a sun 88 across.
    const float sun = 0.8f * (w < h ? w : h);
    UiBuilder::image(g, "Sun", UiPlacement::at({0.5f, 0.5f}, {0.18f * w, 0.12f * h}, {sun, sun}),
                     Color(1.0f, 0.85f, 0.3f), ImageShape::Circle)
        .setRaycastTarget(false);
    auto part = [&](const char* name, engine::Vector2 pos, engine::Vector2 size) {
        auto& img = UiBuilder::image(g, name, UiPlacement::at({0.5f, 0.5f}, pos, size), tint,
                                     ImageShape::RoundedRect);
        img.setRaycastTarget(false);
        // A little under half the shorter side, so the ends of each part are almost fully round.
        img.setCornerRadius(0.45f * (size.x < size.y ? size.x : size.y));
    };
    // The tail lies at -0.36 of the width and the propeller at 0.43, so the aircraft points right,
    // the way the overlay flies it.
    part("Fuselage", {0, 0}, {0.85f * w, 0.13f * h});
    part("Wing", {0.06f * w, 0}, {0.13f * w, 0.9f * h});
    part("Stabiliser", {-0.36f * w, 0}, {0.07f * w, 0.36f * h});
    part("Propeller", {0.43f * w, 0}, {0.025f * w, 0.3f * h});
}

void mark(engine::GameObject& card, float size) {
    // Everything scales with size: at 16 the tag is 24 by 16 and its text is 9, cut down from 9.6.
    auto& tag = UiBuilder::image(card, "AdMark",
                                 UiPlacement::at({1, 1}, {-size * 0.9f, -size * 0.55f}, {size * 1.5f, size}),
                                 Color(1, 0.85f, 0.2f), ImageShape::RoundedRect);
    tag.setRaycastTarget(false);
    tag.setCornerRadius(size * 0.25f);
    UiBuilder::text(tag.gameObject(), "Text", UiPlacement::fill(), "AD", static_cast<int>(size * 0.6f),
                    TextAnchor::MiddleCenter, Color(0.15f, 0.15f, 0.15f))
        .setBold(true);
}

} // namespace

void HouseCreative::draw(engine::GameObject& card, const HousePromotion& p, CreativeLayout layout) {
    const Color base = p.color;
    auto& bg = UiBuilder::image(card, "Background", UiPlacement::fill(), base, ImageShape::RoundedRect);
    // Square corners let the full-screen card cover the whole screen.
    bg.setCornerRadius(layout == CreativeLayout::FullScreen ? 0.0f : 8.0f);
    switch (layout) {
    case CreativeLayout::Banner:
        emblem(card, UiPlacement::at({0, 0.5f}, {8, 0}, {56, 40}), Color::white());
        // The emblem ends at 8 + 56 = 64, so a left inset of 70 clears it; the right inset of 40
        // leaves room for the AD tag.
        UiBuilder::text(card, "Headline", UiPlacement::fill(70, 4, 40, 4), p.headline, 20,
                        TextAnchor::MiddleLeft)
            .setBold(true);
        mark(card, 16);
        break;
    case CreativeLayout::Rectangle:
        UiBuilder::image(card, "Sky", UiPlacement::fill(10, 110, 10, 10), darker(base, 0.75f),
                         ImageShape::RoundedRect)
            .setRaycastTarget(false);
        emblem(card, UiPlacement::at({0.5f, 1}, {0, -20}, {200, 110}), Color::white());
        // The emblem reaches 20 + 110 = 130 down from the top, so the headline starts at 145.
        UiBuilder::text(card, "Headline", UiPlacement::fill(12, 50, 12, 145), p.headline, 24).setBold(true);
        UiBuilder::text(card, "Body", UiPlacement::fill(12, 10, 12, 195), p.body, 18);
        mark(card, 20);
        break;
    case CreativeLayout::FullScreen:
        UiBuilder::image(card, "Ground", UiPlacement::fill(0, 0, 0, 500), darker(base, 0.6f))
            .setRaycastTarget(false);
        // The overlay's crossing distance counts on this width of 440; a wider emblem would jump
        // while still in view.
        emblem(card, UiPlacement::at({0.5f, 0.5f}, {0, 170}, {440, 220}), Color::white());
        UiBuilder::text(card, "Headline", UiPlacement::at({0.5f, 0.5f}, {0, -10}, {1100, 90}), p.headline, 64)
            .setBold(true);
        UiBuilder::text(card, "Body", UiPlacement::at({0.5f, 0.5f}, {0, -85}, {1100, 60}), p.body, 32);
        mark(card, 34);
        break;
    }
}

} // namespace platform
