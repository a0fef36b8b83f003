#include "content/career/HudInputWatch.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/state/Keys.h"

namespace content {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;

const std::string& HudInputWatch::Wording::in(Kind k) const {
    if (k == Kind::Touch) return touch;
    if (k == Kind::Pad && !pad.empty()) return pad;
    return keys;
}

const char* HudInputWatch::keysLine() {
    return "Arrows/WASD steer   Q/E rudder   Shift/Ctrl power   G gear   X drop   V camera   T faster   "
           "P pause";
}

const char* HudInputWatch::padLine() {
    return "Left stick steer   LB/RB rudder   RT/LT power   Y gear   X drop   Back camera   B air brake   "
           "Start pause";
}

void HudInputWatch::use(Kind k) {
    kind = k;
    current_ = k;
    const bool touch = k == Kind::Touch;
    if (touchControls) touchControls->setActive(touch);
    if (inputHint) {
        inputHint->setText(k == Kind::Pad ? padLine() : keysLine());
        // The line sits on a box of its own: the box goes with it.
        engine::GameObject& line = inputHint->gameObject();
        engine::GameObject* box =
            line.transform().parent() ? &line.transform().parent()->gameObject() : nullptr;
        (box && box->name() == "InputHint" ? *box : line).setActive(!touch);
    }
    for (const Wording& w : wordings)
        if (w.hint)
            if (engine::GameObject* t = w.hint->child("Text"))
                if (auto* text = t->getComponent<engine::Text>()) text->setText(w.in(k));
}

bool HudInputWatch::takenUp(Kind& k) {
    const bool touchNow = Input::touchCount() > 0;
    bool padNow = false;
    for (int b = 0; b < int(GamepadButton::Count); ++b)
        padNow = padNow || Input::getGamepadButton(static_cast<GamepadButton>(b));
    for (int a = 0; a < int(GamepadAxis::Count); ++a)
        padNow = padNow || std::fabs(Input::getGamepadAxis(static_cast<GamepadAxis>(a))) > 0.5f;
    const bool touchBegan = touchNow && !touchHeld_, padBegan = padNow && !padHeld_;
    touchHeld_ = touchNow;
    padHeld_ = padNow;
    // Of two taken up in one frame the touch wins (a touch screen may send a key with it).
    if (touchBegan) return k = Kind::Touch, true;
    if (padBegan) return k = Kind::Pad, true;
    if (Input::anyKeyDown()) return k = Kind::Keys, true;
    return false;
}

void HudInputWatch::onStart() {
    // Each level starts with the keys' words (a touch already on the screen aside); the press
    // that starts the flight (PLAY, Enter, the pad's A) then names the input in use.
    Kind k = kind;
    takenUp(k);
    use(k);
}

void HudInputWatch::onUpdate() {
    Kind k = kind;
    if (takenUp(k) && k != kind) use(k);
    if (kind != Kind::Touch)
        for (const auto& o : touchOnly)
            if (o && o->activeSelf()) o->setActive(false);
    const int c = Keys::TotalScore();
    if (coins && c != shownCoins_) {
        shownCoins_ = c;
        std::string shown = std::to_string(c);
        // The box holds six digits; a longer count keeps to their width in a smaller size.
        if (coinsFontSize_ == 0) coinsFontSize_ = coins->fontSize();
        const int digits = static_cast<int>(shown.size());
        coins->setFontSize(digits <= kCoinDigits ? coinsFontSize_ : coinsFontSize_ * kCoinDigits / digits);
        coins->setText(std::move(shown));
    }
}

} // namespace content
