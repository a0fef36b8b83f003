/*
 * Turns keys and gamepad controls into moves, presses and steps back among the buttons that can be
 * reached at that moment. Each update reads the input first, which may change the focused button,
 * and then places the frame around it. The list of reachable buttons is asked for anew at each
 * move and never stored, so panels may open and close between frames. The keyboard_ flag decides
 * whether the frame may show: a move sets it, and a mouse press or touch clears it.
 */
#include "content/menu/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/menu/MenuStyle.h"
#include "content/menu/ReachableButtons.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace content {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

namespace {
// In screen coordinates, so buttons under different parents can be compared.
Vector2 centre(engine::Button& b) {
    return b.getComponent<engine::RectTransform>()->screenRect().center();
}
} // namespace

void MenuFocus::build(engine::GameObject& canvas) {
    canvas_ = canvas.ref();
    engine::GameObject& frame =
        menu_style::group(canvas, "FocusFrame", engine::UiPlacement::at({0, 0}, {0, 0}, {10, 10}));
    // The pivot and the anchors are both at the lower left corner, so placeFrame can use the
    // corner of a button's rectangle as the position.
    frame.getComponent<engine::RectTransform>()->setPivot({0, 0});
    const engine::Color c = menu_style::kGold;
    const float t = 6;
    // Four strips, each stretched along one side by its anchors and 6 thick, so the frame fits any
    // size without further work. They are no raycast targets, or they would get in the way of the
    // button they surround.
    for (auto [name, p] :
         {std::pair{"Top", engine::UiPlacement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, t}}},
          std::pair{"Bottom", engine::UiPlacement{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, t}}},
          std::pair{"Left", engine::UiPlacement{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {t, 0}}},
          std::pair{"Right", engine::UiPlacement{{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {t, 0}}}})
        engine::UiBuilder::image(frame, name, p, c).setRaycastTarget(false);
    frame.setActive(false);
    frame_ = frame.ref();
}

void MenuFocus::move(Move m) {
    const std::vector<engine::Button*> all = ReachableButtons::all();
    keyboard_ = true;
    if (all.empty()) {
        focused_ = {};
        return;
    }
    auto it = std::find(all.begin(), all.end(), focused_.get());
    // With no focus yet, or with a focused button that can no longer be reached, the move only
    // picks the first button and its direction is ignored.
    if (it == all.end()) {
        focused_ = engine::Ref<engine::Button>(all.front());
        return;
    }
    if (m == Move::Next || m == Move::Previous) {
        // Adding n - 1 steps back without going negative: from 0 of 5, Previous gives (0 + 4) % 5
        // = 4, the last button.
        const long i = it - all.begin(), n = static_cast<long>(all.size());
        const long j = (i + (m == Move::Next ? 1 : n - 1)) % n;
        focused_ = engine::Ref<engine::Button>(all[static_cast<size_t>(j)]);
        return;
    }
    const Vector2 from = centre(**it);
    // The y axis points up here, so Up is positive.
    const Vector2 dir = m == Move::Up     ? Vector2{0, 1}
                        : m == Move::Down ? Vector2{0, -1}
                        : m == Move::Left ? Vector2{-1, 0}
                                          : Vector2{1, 0};
    engine::Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::Button* b : all) {
        if (b == *it) continue;
        const Vector2 d = centre(*b) - from;
        const float along = d.x * dir.x + d.y * dir.y;
        // Skips buttons behind or level with the focused one; the margin of 1 absorbs small
        // differences in a row that is meant to be straight.
        if (along <= 1.0f) continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // The lowest score wins. A button 100 ahead and 40 aside scores 180 and loses to one 150
        // straight ahead, which scores 150.
        const float score = along + across * 2.0f; // prefer what lies straight ahead
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    // With nothing in that direction the focus stays where it is.
    if (best) focused_ = engine::Ref<engine::Button>(best);
}

void MenuFocus::press() {
    // Checked again because a panel may have closed or covered the button since it was focused.
    if (focused_ && ReachableButtons::reachable(*focused_)) focused_->click();
}

void MenuFocus::back() {
    // Quit is tried only when no BACK can be reached, so one key press never does both.
    if (engine::Button* b = ReachableButtons::find("Back"))
        b->click();
    else if (engine::Button* q = ReachableButtons::find("Quit"))
        q->click();
}

void MenuFocus::onUpdate() {
    // Comes before the keys, so a move made in the same frame brings the frame back.
    if (Input::getMouseButtonDown(0) || Input::touchCount() > 0) keyboard_ = false;
    const bool shift = Input::getKey(KeyCode::LeftShift) || Input::getKey(KeyCode::RightShift);
    if (Input::getKeyDown(KeyCode::Tab)) move(shift ? Move::Previous : Move::Next);
    if (Input::getKeyDown(KeyCode::UpArrow)) move(Move::Up);
    if (Input::getKeyDown(KeyCode::DownArrow)) move(Move::Down);
    if (Input::getKeyDown(KeyCode::LeftArrow)) move(Move::Left);
    if (Input::getKeyDown(KeyCode::RightArrow)) move(Move::Right);
    if (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::KeypadEnter) ||
        Input::getKeyDown(KeyCode::Space))
        press();
    if (Input::getKeyDown(KeyCode::Escape) || Input::getKeyDown(KeyCode::Backspace)) back();

    // The gamepad: d-pad or left stick move, A presses, B goes back.
    using engine::GamepadAxis;
    using engine::GamepadButton;
    const float sx = Input::getGamepadAxis(GamepadAxis::LeftX),
                sy = Input::getGamepadAxis(GamepadAxis::LeftY);
    // The order is fixed: 0 to 3 match moves below, 4 and 6 press, 5 goes back, and padHeld_ uses
    // the same indices. The stick counts as a direction beyond 0.6 of its travel.
    const bool now[7] = {Input::getGamepadButton(GamepadButton::DpadUp) || sy > 0.6f,
                         Input::getGamepadButton(GamepadButton::DpadDown) || sy < -0.6f,
                         Input::getGamepadButton(GamepadButton::DpadLeft) || sx < -0.6f,
                         Input::getGamepadButton(GamepadButton::DpadRight) || sx > 0.6f,
                         Input::getGamepadButton(GamepadButton::A),
                         Input::getGamepadButton(GamepadButton::B),
                         Input::getGamepadButton(GamepadButton::Start)};
    const Move moves[4] = {Move::Up, Move::Down, Move::Left, Move::Right};
    for (int i = 0; i < 7; ++i) {
        // Acts only on the change from released to held.
        if (now[i] && !padHeld_[i]) {
            if (i < 4)
                move(moves[i]);
            else if (i == 4 || i == 6)
                press();
            else
                back();
        }
        padHeld_[i] = now[i];
    }
    // Last, so the frame already follows a move or press made in this update.
    placeFrame();
}

void MenuFocus::placeFrame() {
    if (!frame_) return;
    engine::Button* b = focused_.get();
    // A focused button that cannot be reached hides the frame but keeps the focus, so the frame
    // returns if the button does.
    const bool show = keyboard_ && b && ReachableButtons::reachable(*b);
    frame_->setActive(show);
    if (!show) return;
    auto* canvas = canvas_ ? canvas_->getComponent<engine::Canvas>() : nullptr;
    // The button's rectangle is in screen pixels, while the frame is set in canvas units. At scale
    // 2, a button at x 300 and 200 wide gives a frame at 142 and 116 wide, padding included. The
    // lower limit prevents a division by zero.
    const float s = canvas ? std::max(canvas->scaleFactor(), 1e-3f) : 1.0f;
    const engine::Rect r = b->getComponent<engine::RectTransform>()->screenRect();
    auto* rt = frame_->getComponent<engine::RectTransform>();
    const float pad = 8;
    rt->setAnchoredPosition({r.x / s - pad, r.y / s - pad});
    rt->setSizeDelta({r.width / s + 2 * pad, r.height / s + 2 * pad});
}

} // namespace content
