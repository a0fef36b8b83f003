/*
 * Builds the shared pieces of the start-up windows on top of UiBuilder. Labels and buttons are
 * created with their English text, which is also the key looked up in PhraseBook; a hit attaches a
 * LanguageLabel with the translations. The caption must therefore match the phrase book's English
 * exactly.
 */
#include "content/startup/StartupUi.h"

#include "content/text/PhraseBook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace content::startupui {

using engine::UiBuilder;
using engine::UiPlacement;

UiPlacement at(float ax, float ay, float x, float y, float w, float h) {
    return UiPlacement::at({ax, ay}, {x, y}, {w, h});
}

// Contents belong on the returned panel. To hide the whole dialog, dim included, use the panel's
// parent.
engine::GameObject& dialog(engine::GameObject& parent, const std::string& name, float w, float h) {
    engine::GameObject& root = UiBuilder::element(parent, name, UiPlacement::fill()).gameObject();
    // The dim takes the presses, so nothing under the window reacts while it is up.
    UiBuilder::image(root, "Dim", UiPlacement::fill(), engine::Color(0.02f, 0.05f, 0.1f, 0.6f))
        .setRaycastTarget(true);
    return UiBuilder::image(root, "Panel", UiPlacement::centered({0, 0}, {w, h}), kPanel,
                            engine::ImageShape::RoundedRect)
        .gameObject();
}

engine::Text& label(engine::GameObject& parent, const std::string& name, const UiPlacement& p,
                    const std::string& english, int size, engine::Color color, bool bold) {
    engine::Text& t =
        UiBuilder::text(parent, name, p, english, size, engine::TextAnchor::MiddleCenter, color);
    t.setBold(bold);
    // A text without an entry, such as the title "SKYHOP", simply stays as written.
    if (const LabelTexts* tr = PhraseBook::find(english)) LanguageLabel::attach(t, *tr);
    return t;
}

engine::Button& button(engine::GameObject& parent, const std::string& name, const UiPlacement& p,
                       const std::string& english, std::function<void()> onClick, engine::Color color) {
    engine::Button& b = UiBuilder::button(parent, name, p, english, std::move(onClick), color);
    if (auto* t = b.gameObject().getComponentInChildren<engine::Text>(true)) {
        t->setBold(true);
        // Caps the caption without enlarging it: 44 becomes 30, while 24 stays 24.
        t->setFontSize(std::min(t->fontSize(), 30));
        if (const LabelTexts* tr = PhraseBook::find(english)) LanguageLabel::attach(*t, *tr);
    }
    return b;
}

} // namespace content::startupui
