/*
 * Watches whether the preferences store is saving and shows a strip when that changes from yes to
 * no. attach() builds the object once with its canvas switched off; from then on onUpdate alone
 * shows and hides it, comparing each frame with the one before.
 */
#include "content/notices/SaveStatusNotice.h"

#include "content/text/PhraseBook.h"
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"

namespace content {

using engine::UiPlacement;

namespace {
// Far above the menu's canvases, the focus canvas being at 50, and one below the screenshot
// notice.
constexpr int kAboveEverything = 30000;
}

SaveStatusNotice& SaveStatusNotice::attach() {
    engine::Canvas& canvas = engine::UiBuilder::canvas("SaveStatusNotice", kAboveEverything);
    engine::GameObject& root = canvas.gameObject();
    engine::GameObject::dontDestroyOnLoad(root);
    // A notice, not a control: presses go through to the game underneath.
    root.addComponent<engine::CanvasGroup>().setBlocksRaycasts(false);
    engine::Image& strip = engine::UiBuilder::image(
        root, "Strip", UiPlacement::at({0.5f, 1.0f}, {0, -40}, {1280, 64}), {0.55f, 0.08f, 0.06f, 0.92f});
    engine::Text& text =
        engine::UiBuilder::text(strip.gameObject(), "Text", UiPlacement::fill(16, 4, 16, 4), kText, 30);
    if (const LabelTexts* tr = PhraseBook::find(kText)) LanguageLabel::attach(text, *tr);
    // Only the canvas is switched off. The object stays active, so onUpdate goes on watching.
    canvas.enabled = false;
    auto& notice = root.addComponent<SaveStatusNotice>();
    notice.canvas_ = engine::Ref<engine::Canvas>(&canvas);
    return notice;
}

bool SaveStatusNotice::showing() const {
    return canvas_ && canvas_->enabled;
}

void SaveStatusNotice::onUpdate() {
    const bool saving = engine::Prefs::saving();
    const double now = engine::Time::realtimeSinceStartup();
    // Acts on the change, not the state, so the warning is logged once per loss. wasSaving_ starts
    // as true, so a store that cannot save from the start is reported on the first update.
    if (wasSaving_ && !saving) {
        engine::Log::warning(kText);
        hideAt_ = now + kShownSeconds;
        if (canvas_) canvas_->enabled = true;
    }
    // Real time is used, so a paused game does not hold the strip up. Lost at 100 s, it hides at
    // 108 s, or at once if saving returns at 103 s.
    if (saving || now >= hideAt_)
        if (canvas_) canvas_->enabled = false;
    wasSaving_ = saving;
}

} // namespace content
