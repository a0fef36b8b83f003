/*
 * Holds the raw state of keys, mouse, touches, pads and tilt, and turns keys and pad controls into
 * axis and button values through the binding table. Setters record changes and mark the bindings
 * dirty where a key or pad control changed. onFrameBegin() eases the ramped keys and calls
 * syncBindings(), which gathers the bindings by the axis or button they feed and writes the
 * results into the AxisTables. onFrameEnd() then clears the one-frame flags and drops finished
 * touches, so it has to run after the game has read them.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// The running runtime's state. Reads happen many times a step; a service lookup hashes a
// type name each time. One runtime exists at a time and its services die with it.
InputState* g_instance = nullptr;
} // namespace

InputState::InputState() {
    g_instance = this;
}

InputState::~InputState() {
    // A newer state may have registered already; clearing the pointer unchecked would leave find()
    // empty while that one lives.
    if (g_instance == this) g_instance = nullptr;
}

InputState* InputState::find() {
    return g_instance;
}

InputState& InputState::get() {
    return g_instance ? *g_instance : Runtime::current().subsystem<InputState>();
}

void InputState::press(Flags& f, bool held) {
    // A repeated report isn't a new press, so a key that stays held doesn't set down again. A
    // press and release within one frame leaves both down and up true with held false, which
    // sourceTapped() relies on.
    if (f.held == held) return;
    f.held = held;
    (held ? f.down : f.up) = true;
}

bool InputState::anyKey() const {
    // Slot 0 is where index() sends None and unknown keys, so it is skipped.
    for (size_t i = 1; i < keys_.size(); ++i)
        if (keys_[i].held) return true;
    return false;
}

bool InputState::anyKeyDown() const {
    for (size_t i = 1; i < keys_.size(); ++i)
        if (keys_[i].down) return true;
    return false;
}

void InputState::setKey(KeyCode k, bool held) {
    size_t i = index(k);
    if (i == 0) return; // None or out of range: nothing to press
    if (keys_[i].held != held) bindingsDirty_ = true;
    press(keys_[i], held);
}

float InputState::padAxis(GamepadAxis a) const {
    size_t i = static_cast<size_t>(a);
    return i < padAxes_.size() ? padAxes_[i] : 0.0f;
}

bool InputState::padButton(GamepadButton b) const {
    size_t i = static_cast<size_t>(b);
    return i < padButtons_.size() && padButtons_[i];
}

void InputState::setPadAxis(GamepadAxis a, float value) {
    size_t i = static_cast<size_t>(a);
    // A NaN would pass the clamp below and then differ from itself on every call, so it is stopped
    // here.
    if (i >= padAxes_.size() || !std::isfinite(value)) return;
    value = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
    if (padAxes_[i] == value) return;
    padAxes_[i] = value;
    bindingsDirty_ = true;
}

void InputState::setPadButton(GamepadButton b, bool held) {
    size_t i = static_cast<size_t>(b);
    if (i >= padButtons_.size() || padButtons_[i] == held) return;
    padButtons_[i] = held;
    // Remembers the press until onFrameEnd(), even if the button is let go first; padButtons_
    // alone would lose a quick tap.
    if (held) padPressed_[i] = true;
    bindingsDirty_ = true;
}

AxisTable& InputState::bindingTable(BindingTarget t) {
    switch (t) {
    case BindingTarget::OnScreen:
        return onScreen_;
    case BindingTarget::Virtual:
        return virtual_;
    default:
        return inputAxes_;
    }
}

bool InputState::sourceTapped(const InputBinding& b) const {
    const size_t i = static_cast<size_t>(b.code);
    switch (b.source) {
    case BindingSource::Key:
        return keyDown(static_cast<KeyCode>(b.code)) && !key(static_cast<KeyCode>(b.code));
    case BindingSource::PadButton:
        return i < padPressed_.size() && padPressed_[i] && !padButtons_[i];
    case BindingSource::PadAxis:
        return false;
    }
    return false;
}

bool InputState::sourceHeld(const InputBinding& b) const {
    switch (b.source) {
    case BindingSource::Key:
        return key(static_cast<KeyCode>(b.code));
    case BindingSource::PadButton:
        return padButton(static_cast<GamepadButton>(b.code));
    case BindingSource::PadAxis:
        // A stick or trigger bound to a button holds it past half its travel: 0.6 holds, 0.5
        // doesn't, and the negative side never does.
        return padAxis(static_cast<GamepadAxis>(b.code)) > 0.5f;
    }
    return false;
}

void InputState::rebuildBindingSlots() {
    // The slots hold the feed numbers, so the feeds are closed before the slots are cleared;
    // afterwards this class could no longer reach them.
    for (BindingSlot& s : slots_) {
        if (s.feed < 0) continue;
        AxisTable& t = bindingTable(s.target);
        s.button ? t.closeButtonFeed(s.feed) : t.closeAxisFeed(s.feed);
    }
    slots_.clear();
    slotOf_.clear();
    // Bindings with the same target, kind and name share a slot, and slotOf_[i] is the slot of
    // binding i. Three keys on the axis "Horizontal1" followed by one on "Mouse X" give slotOf_ 0,
    // 0, 0, 1.
    for (const InputBinding& b : bindings_.all()) {
        size_t i = 0;
        while (i < slots_.size() &&
               !(slots_[i].target == b.target && slots_[i].button == b.toButton && slots_[i].name == b.name))
            ++i;
        if (i == slots_.size()) slots_.push_back({b.target, b.name, b.toButton});
        slotOf_.push_back(i);
    }
    slotsRevision_ = bindings_.revision();
    // ramps_ runs parallel to the bindings too, so after an edit its old values could belong to
    // the wrong keys; a key held through the edit eases in again from 0.
    ramps_.assign(bindings_.all().size(), 0.0f);
}

// A held ramped key moves its part of the axis towards full, a released one back to nothing.
void InputState::advanceRamps() {
    const float dt = Time::unscaledDeltaTime();
    const std::vector<InputBinding>& all = bindings_.all();
    for (size_t i = 0; i < all.size() && i < ramps_.size(); ++i) {
        const InputBinding& b = all[i];
        if (b.ramp <= 0.0f || b.toButton || b.source == BindingSource::PadAxis) continue;
        const float target = sourceHeld(b) ? 1.0f : 0.0f;
        if (ramps_[i] == target) continue;
        // The share of the full way covered this frame: 0.07 s of a 0.35 s ramp is 0.2, so about
        // five such frames reach 1. min and max then stop it exactly on the target.
        const float step = dt / b.ramp;
        ramps_[i] =
            target > ramps_[i] ? std::min(target, ramps_[i] + step) : std::max(target, ramps_[i] - step);
        bindingsDirty_ = true;
    }
}

void InputState::syncBindings() {
    if (slotsRevision_ != bindings_.revision()) {
        rebuildBindingSlots();
        bindingsDirty_ = true;
    }
    if (!bindingsDirty_) return;
    // Cleared before the work, since the last line may set it again for a tap.
    bindingsDirty_ = false;
    for (BindingSlot& s : slots_) {
        s.up = s.down = s.analog = 0.0f;
        s.held = false;
    }
    const std::vector<InputBinding>& all = bindings_.all();
    bool tapped = false;
    for (size_t i = 0; i < all.size(); ++i) {
        const InputBinding& b = all[i];
        BindingSlot& s = slots_[slotOf_[i]];
        if (b.toButton) {
            // A key or pad button pressed and let go between two frames (a quick tap on a slow
            // frame) holds its button for this one frame, so the press is seen; it lets go next frame.
            const bool tap = sourceTapped(b);
            tapped = tapped || tap;
            s.held = s.held || sourceHeld(b) || tap;
        } else if (b.source == BindingSource::PadAxis) {
            s.analog += padAxis(static_cast<GamepadAxis>(b.code)) * b.scale;
        } else {
            // A ramped key gives the part of its scale it has eased in to (still easing out
            // after it was let go); any other key all of it while held.
            const float part = b.ramp > 0.0f ? b.scale * ramps_[i] : (sourceHeld(b) ? b.scale : 0.0f);
            // Keys pointing the same way give the strongest part, not the sum. With 0.4 and 0.7 to
            // the right and -1 to the left, up is 0.7, down is -1 and the axis gets -0.3.
            if (part > 0)
                s.up = std::max(s.up, part);
            else if (part < 0)
                s.down = std::min(s.down, part);
        }
    }
    for (BindingSlot& s : slots_) {
        AxisTable& t = bindingTable(s.target);
        if (s.button) {
            if (s.feed < 0 && !s.held) continue; // nothing said yet: the button need not exist
            if (s.feed < 0) s.feed = t.openButtonFeed(s.name);
            t.setButtonFeed(s.feed, s.held);
        } else {
            float v = std::clamp(s.up + s.down + s.analog, -1.0f, 1.0f);
            // An axis at rest opens no feed. Once one is open, 0 is written too, or letting go
            // would leave the last value in the table.
            if (s.feed < 0 && v == 0.0f) continue;
            if (s.feed < 0) s.feed = t.openAxisFeed(s.name);
            t.setAxisFeed(s.feed, v);
        }
    }
    if (tapped) bindingsDirty_ = true; // the next frame's sync lets the tapped buttons go
}

void InputState::setMousePosition(Vector2 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    mousePosition_ = p;
    if (!mouseSeen_) {
        // The first report is where the pointer is, not a movement.
        mouseFramePosition_ = p;
        mouseSeen_ = true;
    }
}

void InputState::setMouseButton(int i, bool held) {
    if (!validButton(i)) return;
    press(mouse_[static_cast<size_t>(i)], held);
}

void InputState::addMouseScroll(Vector2 d) {
    if (std::isfinite(d.x) && std::isfinite(d.y)) scroll_ += d;
}

int InputState::findTouch(int fingerId) const {
    for (int i = 0; i < touchCount_; ++i)
        if (touches_[static_cast<size_t>(i)].t.fingerId == fingerId) return i;
    return -1;
}

Touch InputState::touch(int i) const {
    if (i < 0 || i >= touchCount_) return Touch{};
    return touches_[static_cast<size_t>(i)].t;
}

bool InputState::touchBeganThisFrame(int i) const {
    return i >= 0 && i < touchCount_ && touches_[static_cast<size_t>(i)].began;
}

void InputState::touchBegan(int fingerId, Vector2 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    int i = findTouch(fingerId);
    if (i < 0) {
        if (touchCount_ >= kMaxTouches) {
            if (!touchOverflowLogged_)
                Log::warning("more than 10 touches at once; the extra ones are ignored");
            touchOverflowLogged_ = true;
            return;
        }
        i = touchCount_++;
    }
    // A finger id reused before its old touch was dropped replaces it.
    touches_[static_cast<size_t>(i)] = {{fingerId, p, Vector2::zero(), TouchPhase::Began}, true};
}

void InputState::touchMoved(int fingerId, Vector2 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    int i = findTouch(fingerId);
    if (i < 0) {
        touchBegan(fingerId, p); // the start was lost: a touch is down here now
        return;
    }
    Touch& t = touches_[static_cast<size_t>(i)].t;
    // A finished touch stays listed until onFrameEnd(); a late move must not bring it back.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return;
    // Adds up, as several moves can arrive in one frame: x going 10, 13, 18 gives 8.
    t.deltaPosition += p - t.position;
    t.position = p;
    // A touch that begins and moves in one frame stays Began, so its start is still seen.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void InputState::touchEnded(int fingerId, Vector2 p) {
    int i = findTouch(fingerId);
    if (i < 0) return;
    Touch& t = touches_[static_cast<size_t>(i)].t;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return;
    // A bad position doesn't stop the touch from ending; it ends at its last good place.
    if (std::isfinite(p.x) && std::isfinite(p.y)) {
        t.deltaPosition += p - t.position;
        t.position = p;
    }
    t.phase = TouchPhase::Ended;
}

void InputState::touchCanceled(int fingerId) {
    int i = findTouch(fingerId);
    if (i < 0) return;
    Touch& t = touches_[static_cast<size_t>(i)].t;
    if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
}

void InputState::setAcceleration(Vector3 a) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return;
    acceleration_ = a;
}

void InputState::setScreenSize(int w, int h) {
    if (w <= 0 || h <= 0) {
        Log::warning(
            Log::cat("screen size ", w, "x", h, " ignored; keeping ", screenWidth_, "x", screenHeight_));
        return;
    }
    screenWidth_ = w;
    screenHeight_ = h;
}

void InputState::releaseAll() {
    for (Flags& k : keys_)
        press(k, false);
    padAxes_.fill(0.0f);
    padButtons_.fill(false);
    // Without this the ramped keys would ease out over the coming frames instead of dropping at
    // once.
    ramps_.assign(ramps_.size(), 0.0f);
    bindingsDirty_ = true;
    for (Flags& b : mouse_)
        press(b, false);
    for (int i = 0; i < touchCount_; ++i) {
        Touch& t = touches_[static_cast<size_t>(i)].t;
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    }
    onScreen_.releaseDirect();
    virtual_.releaseDirect();
    // Passes the change to the tables now rather than at the next onFrameBegin().
    syncBindings();
}

void InputState::onApplicationPause(bool paused) {
    // Keys held when the window lost focus would otherwise stay down for good.
    if (paused) releaseAll();
}

void InputState::onFrameBegin() {
    // After an edit ramps_ no longer matches the table by index, so easing is skipped and
    // syncBindings() rebuilds first. Otherwise the ramps move before the sync, which reads them.
    if (slotsRevision_ == bindings_.revision()) advanceRamps();
    syncBindings();
}

void InputState::onFrameEnd() {
    for (Flags& k : keys_)
        k.down = k.up = false;
    for (Flags& b : mouse_)
        b.down = b.up = false;
    padPressed_.fill(false);
    mouseFramePosition_ = mousePosition_;
    scroll_ = Vector2::zero();
    int w = 0;
    for (int r = 0; r < touchCount_; ++r) {
        // Closes the gaps in place: w never passes r, so a record is read before its place is
        // overwritten. With the middle of three touches ended, the third moves to index 1, so a
        // touch can change index while keeping its finger id.
        TouchRecord rec = touches_[static_cast<size_t>(r)];
        if (rec.t.phase == TouchPhase::Ended || rec.t.phase == TouchPhase::Canceled) continue;
        rec.t.phase = TouchPhase::Stationary;
        rec.t.deltaPosition = Vector2::zero();
        rec.began = false;
        touches_[static_cast<size_t>(w++)] = rec;
    }
    touchCount_ = w;
    onScreen_.endFrame();
    virtual_.endFrame();
}

} // namespace engine
