/*
 * Counts the presses held on a control and turns pointer events into hooks and a state colour. A
 * cancellation clears the count and advances the epoch; pointerUp and drag bring the epoch of
 * their press, so events from before a cancellation are dropped. The caller reads pressEpoch when
 * the press begins and passes it to the later calls.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/internal/UiHierarchy.h"

namespace engine {

void Selectable::setInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    if (!v) cancelPresses();
}

bool Selectable::isInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    UiHierarchy h = UiHierarchy::of(gameObject());
    return h.interactable && h.canvasesEnabled;
}

Graphic* Selectable::targetGraphic() const {
    return target_.get();
}

void Selectable::setTargetGraphic(Graphic* g) {
    // The old graphic is released only if it still points here, as another control may have taken
    // it over.
    if (Graphic* old = target_.get(); old && old->tintSource() == this) old->setTintSource(nullptr);
    target_ = Ref<Graphic>(g);
    targetChosen_ = true;
    if (g) g->setTintSource(this);
}

Color Selectable::stateTint() const {
    if (!isInteractable()) return colors_.disabledColor;
    return pressCount_ > 0 ? colors_.pressedColor : colors_.normalColor;
}

void Selectable::chooseTargetGraphic() {
    // An explicit choice, even null, stops the automatic pick.
    if (targetChosen_) return;
    if (Graphic* g = getComponent<Graphic>()) setTargetGraphic(g);
}

void Selectable::onAwake() {
    chooseTargetGraphic();
}

void Selectable::onEnable() {
    chooseTargetGraphic();
}

void Selectable::cancelPresses() {
    ++epoch_;
    if (pressCount_ == 0) return;
    // Cleared before the hook, so isPressed is already false inside it.
    pressCount_ = 0;
    onPressCancelled();
}

void Selectable::onDisable() {
    cancelPresses();
}

void Selectable::onApplicationPause(bool paused) {
    if (paused) cancelPresses();
}

void Selectable::pointerDown(const PointerEvent& e) {
    if (!isInteractable()) return;
    ++pressCount_;
    onPointerDown(e);
}

void Selectable::pointerUp(const PointerEvent& e, bool releasedOver, uint32_t epoch) {
    if (epoch != epoch_ || pressCount_ == 0) return;
    --pressCount_;
    onPointerUp(e);
    // Asked again because onPointerUp may have switched the control off.
    if (releasedOver && isInteractable()) onPointerClick(e);
}

void Selectable::drag(const PointerEvent& e, uint32_t epoch) {
    if (epoch != epoch_ || pressCount_ == 0 || !isInteractable()) return;
    onDrag(e);
}

} // namespace engine
