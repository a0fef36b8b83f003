/*
 * Wraps the UI builder so that the menu's elements share one look. Each function creates its
 * element under the given parent and returns either the object, to build further on, or a Ref to
 * the component that callers go on changing. The coin counter is put together from the panel, icon
 * and label functions here.
 */
#include "content/menu/MenuStyle.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace content::menu_style {

using engine::GameObject;
using engine::UiBuilder;

GameObject& panel(GameObject& parent, const std::string& name, const engine::UiPlacement& p,
                  engine::Color color) {
    auto& img = UiBuilder::image(parent, name, p, color, engine::ImageShape::RoundedRect);
    img.setCornerRadius(18.0f);
    return img.gameObject();
}

GameObject& group(GameObject& parent, const std::string& name, const engine::UiPlacement& p) {
    return UiBuilder::element(parent, name, p).gameObject();
}

engine::Ref<engine::Text> label(GameObject& parent, const std::string& name, const engine::UiPlacement& p,
                                const std::string& text, int size, engine::TextAnchor align,
                                engine::Color color) {
    return engine::Ref<engine::Text>(&UiBuilder::text(parent, name, p, text, size, align, color));
}

engine::Ref<engine::Button> button(GameObject& parent, const std::string& name, const engine::UiPlacement& p,
                                   const std::string& text, std::function<void()> fn, engine::Color color,
                                   int fontSize) {
    auto& b = UiBuilder::button(parent, name, p, text, std::move(fn), color);
    // Restyles the caption through the builder's child named "Text"; if that child or its text
    // component is absent, the button is still returned, with the builder's own styling.
    if (auto* t = b.gameObject().child("Text")) {
        if (auto* txt = t->getComponent<engine::Text>()) {
            txt->setFontSize(fontSize);
            txt->setBold(true);
            // Light words on the dark buttons, dark ones on the bright.
            const float lum = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
            // The weights follow the eye, which sees green as brightest. kAccent gives 0.288 +
            // 0.389 + 0.018 = 0.695 and gets dark words, while kCard gives about 0.205 and gets
            // white. Alpha plays no part, so a very transparent colour is judged as if it were
            // solid.
            txt->setColor(lum < 0.4f ? engine::Color::white() : engine::Color(0.05f, 0.05f, 0.08f));
        }
    }
    return engine::Ref<engine::Button>(&b);
}

GameObject& icon(GameObject& parent, const std::string& name, const engine::UiPlacement& p,
                 engine::ImageShape shape, engine::Color color) {
    auto& img = UiBuilder::image(parent, name, p, color, shape);
    // Lets a press on the icon reach the element it decorates.
    img.setRaycastTarget(false);
    return img.gameObject();
}

engine::Ref<engine::Text> coinCounter(GameObject& parent, const std::string& name,
                                      const engine::UiPlacement& p) {
    GameObject& box = panel(parent, name, p, engine::Color(0, 0, 0, 0.45f));
    icon(box, "Coin", at(0, 0.5f, 32, 0, 40, 40), engine::ImageShape::Coin, kGold);
    // The coin is 40 wide around x = 32, so it ends at 52, and the inset of 58 leaves a gap of 6
    // before the number. The "0" stands until the caller writes a balance through the returned
    // Ref.
    return label(box, "Coins", engine::UiPlacement::fill(58, 0, 12, 0), "0", 30,
                 engine::TextAnchor::MiddleLeft, kGold);
}

} // namespace content::menu_style
