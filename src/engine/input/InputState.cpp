#include "engine/input/InputState.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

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
    if (g_instance == this) g_instance = nullptr;
}

InputState* InputState::find() {
    return g_instance;
}

InputState& InputState::get() {
    return g_instance ? *g_instance : Runtime::current().subsystem<InputState>();
}

void InputState::press(Flags& f, bool held) {
    if (f.held == held) return;
    f.held = held;
    (held ? f.down : f.up) = true;
}

bool InputState::anyKey() const {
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
    press(keys_[i], held);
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
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return;
    t.deltaPosition += p - t.position;
    t.position = p;
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void InputState::touchEnded(int fingerId, Vector2 p) {
    int i = findTouch(fingerId);
    if (i < 0) return;
    Touch& t = touches_[static_cast<size_t>(i)].t;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return;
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
    for (Flags& b : mouse_)
        press(b, false);
    for (int i = 0; i < touchCount_; ++i) {
        Touch& t = touches_[static_cast<size_t>(i)].t;
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    }
    onScreen_.releaseDirect();
    virtual_.releaseDirect();
}

void InputState::onApplicationPause(bool paused) {
    // Keys held when the window lost focus would otherwise stay down for good.
    if (paused) releaseAll();
}

void InputState::onFrameEnd() {
    for (Flags& k : keys_)
        k.down = k.up = false;
    for (Flags& b : mouse_)
        b.down = b.up = false;
    mouseFramePosition_ = mousePosition_;
    scroll_ = Vector2::zero();
    int w = 0;
    for (int r = 0; r < touchCount_; ++r) {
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
