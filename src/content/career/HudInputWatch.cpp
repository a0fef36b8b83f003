#include "content/career/HudInputWatch.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/state/Keys.h"

namespace content {

void HudInputWatch::use(Kind k) {
    kind = k;
    current_ = k;
    const bool touch = k == Kind::Touch;
    if (touchControls) touchControls->setActive(touch);
    if (inputHint) {
        // The line sits on a box of its own: the box goes with it.
        engine::GameObject& line = inputHint->gameObject();
        engine::GameObject* box =
            line.transform().parent() ? &line.transform().parent()->gameObject() : nullptr;
        (box && box->name() == "InputHint" ? *box : line).setActive(!touch);
    }
    for (const Wording& w : wordings)
        if (w.hint)
            if (engine::GameObject* t = w.hint->child("Text"))
                if (auto* text = t->getComponent<engine::Text>()) text->setText(touch ? w.touch : w.keys);
}

void HudInputWatch::onStart() {
    use(engine::Input::touchCount() > 0 ? Kind::Touch : kind);
}

void HudInputWatch::onUpdate() {
    if (engine::Input::touchCount() > 0) {
        if (kind != Kind::Touch) use(Kind::Touch);
    } else if (engine::Input::anyKeyDown() && kind != Kind::Keys) {
        use(Kind::Keys);
    }
    if (kind != Kind::Touch)
        for (const auto& o : touchOnly)
            if (o && o->activeSelf()) o->setActive(false);
    const int c = Keys::TotalScore();
    if (coins && c != shownCoins_) {
        shownCoins_ = c;
        coins->setText(std::to_string(c));
    }
}

} // namespace content
