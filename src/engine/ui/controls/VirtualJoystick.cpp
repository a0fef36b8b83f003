/*
 * Turns one finger's position into two axis values and a knob position. A press fixes the centre
 * and the pointer id, each drag recomputes everything from that centre, and release or
 * cancellation goes through centre(), which lets go of both feeds.
 */
#include "engine/ui/controls/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

float VirtualJoystick::range() const {
    if (movementRange > 0.0f) return movementRange;
    Rect r = UiLayout::resolve(gameObject()).local;
    float half = std::min(r.width, r.height) * 0.5f;
    // Never 0, because follow divides by the result.
    return half > 0.0f ? half : 1.0f;
}

void VirtualJoystick::onPointerDown(const PointerEvent& e) {
    if (tracking_) return; // a second finger does not take over
    UiSpace sp = UiLayout::resolve(gameObject());
    Vector2 local;
    if (!sp.toLocal(e.position, local)) return;
    centre_ = floating ? local : sp.local.center();
    tracking_ = true;
    pointer_ = e.pointerId;
    follow(e.position);
}

void VirtualJoystick::onDrag(const PointerEvent& e) {
    if (tracking_ && e.pointerId == pointer_) follow(e.position);
}

void VirtualJoystick::onPointerUp(const PointerEvent& e) {
    if (tracking_ && e.pointerId == pointer_) centre();
}

void VirtualJoystick::onPressCancelled() {
    centre();
}

void VirtualJoystick::follow(Vector2 screen) {
    UiSpace sp = UiLayout::resolve(gameObject());
    Vector2 local;
    if (!sp.toLocal(screen, local)) return;
    const float r = range();
    Vector2 d = (local - centre_) / r;
    float m = d.magnitude();
    if (m > 1.0f) {
        d = d / m;
        m = 1.0f;
    }
    Vector2 knob = d * r; // the knob stays on the finger (up to the rim), dead zone or not
    // The cap of 0.95 keeps the divisor 1 - dz above zero.
    const float dz = std::clamp(deadZone, 0.0f, 0.95f);
    // Beyond the dead zone the length restarts from 0: dz 0.2 and m 0.6 give 0.4 / 0.8 = 0.5. A
    // zero m ends here, before the division.
    if (m <= dz)
        d = Vector2::zero();
    else if (dz > 0.0f)
        d = d * ((m - dz) / (1.0f - dz) / m);
    value_ = d;
    hFeed_.set(package, horizontalAxis, d.x);
    vFeed_.set(package, verticalAxis, d.y);
    // Counted from the element's middle, so a floating centre adds its own shift.
    if (RectTransform* h = handle.get()) h->setAnchoredPosition(centre_ - sp.local.center() + knob);
}

void VirtualJoystick::centre() {
    tracking_ = false;
    value_ = Vector2::zero();
    hFeed_.release();
    vFeed_.release();
    if (RectTransform* h = handle.get()) h->setAnchoredPosition(Vector2::zero());
}

} // namespace engine
