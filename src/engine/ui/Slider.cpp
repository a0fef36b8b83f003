/*
 * Maps a pointer position to a value and the value back to anchors on the fill and handle. Changes
 * to the value pass through set, which sanitizes, stores, redraws and then notifies. The range and
 * whole-number setters send the current value through it again, so it is adjusted to the new rule.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

float Slider::sanitize(float v) const {
    // NaN compares unequal to itself, so storing it would make the next set count as a change.
    if (std::isnan(v)) v = min_;
    // The ends may be reversed, if only for a moment while a new minimum exceeds the old maximum.
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = Mathf::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    v = sanitize(v);
    bool changed = v != value_;
    // Stored and drawn before notifying, so a listener reads the new value, and one that sets the
    // same value again causes no second event.
    value_ = v;
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction, so it counts as the start.
    if (Mathf::approximately(min_, max_)) return 0.0f;
    return Mathf::inverseLerp(min_, max_, value_);
}

void Slider::setNormalizedValue(float t) {
    setValue(Mathf::lerpUnclamped(min_, max_, Mathf::clamp01(t)));
}

void Slider::setMinValue(float v) {
    if (!std::isfinite(v)) return;
    min_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    if (!std::isfinite(v)) return;
    max_ = v;
    set(value_, true);
}

void Slider::setWholeNumbers(bool w) {
    whole_ = w;
    set(value_, true);
}

void Slider::setDirection(SliderDirection d) {
    direction_ = d;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* r) {
    fill_ = Ref<RectTransform>(r);
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
    handle_ = Ref<RectTransform>(r);
    updateVisuals();
}

void Slider::onAwake() {
    Selectable::onAwake();
    updateVisuals();
}

void Slider::followPointer(const PointerEvent& e) {
    const GameObject* area = &gameObject();
    if (RectTransform* h = handle_.get(); h && h->gameObject().parent())
        area = h->gameObject().parent();
    else if (RectTransform* f = fill_.get(); f && f->gameObject().parent())
        area = f->gameObject().parent();
    UiSpace sp = UiLayout::resolve(*area);
    Vector2 p;
    if (!sp.toLocal(e.position, p)) return;
    // local.x is the left edge measured from the pivot: width 200 with a centred pivot gives -100,
    // so p.x = -50 yields 0.25.
    float t = horizontal() ? (sp.local.width > 0 ? (p.x - sp.local.x) / sp.local.width : 0.0f)
                           : (sp.local.height > 0 ? (p.y - sp.local.y) / sp.local.height : 0.0f);
    t = Mathf::clamp01(t);
    setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    int axis = horizontal() ? 0 : 1;
    auto along = [axis](Vector2 v, float a) {
        (axis == 0 ? v.x : v.y) = a;
        return v;
    };
    if (RectTransform* f = fill_.get()) {
        // At t = 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75; anchors across
        // the slider stay untouched.
        float from = reversed() ? 1.0f - t : 0.0f;
        float to = reversed() ? 1.0f : t;
        f->setAnchors(along(f->anchorMin(), from), along(f->anchorMax(), to));
    }
    if (RectTransform* h = handle_.get()) {
        float at = reversed() ? 1.0f - t : t;
        h->setAnchors(along(h->anchorMin(), at), along(h->anchorMax(), at));
    }
}

} // namespace engine
