#pragma once
// Base of every control a pointer can press: Button, Slider, and the on-screen input
// controls. It keeps the interactable flag, the pressed state (for the pressed tint) and the
// press bookkeeping; subclasses react in the pointer hooks. A control takes presses only
// while it is active, enabled, interactable, every canvas group above it is interactable and
// every canvas above it is enabled. Switching it off, making it non-interactable or losing
// focus cancels its presses (onPressCancelled), so a held control never sticks.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour {
  public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool v);
    bool isInteractable() const;
    bool isPressed() const { return pressCount_ > 0; }

    // The graphic tinted by the state; by default the first Graphic on the same object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c) { colors_ = c; }
    Color stateTint() const;

    // Driven by the event system (tests may drive them too). A press that began before the
    // control cancelled its presses is ignored by pointerUp and drag.
    void pointerDown(const PointerEvent& e);
    void pointerUp(const PointerEvent& e, bool releasedOver, uint32_t epoch);
    void drag(const PointerEvent& e, uint32_t epoch);
    uint32_t pressEpoch() const { return epoch_; }
    void cancelPresses();

  protected:
    // Subclasses that override these call them first.
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    // A release over the control that was pressed, while it still takes presses.
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPressCancelled() {}

  private:
    void chooseTargetGraphic();
    bool interactable_ = true;
    int pressCount_ = 0;
    uint32_t epoch_ = 1;
    ColorBlock colors_;
    Ref<Graphic> target_;
    bool targetChosen_ = false;
};

} // namespace engine
