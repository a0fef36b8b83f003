#pragma once
// A control that runs its click listeners when a press on it is released over it.
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
  public:
    Event<> onClick;

    // A click from code, with the player's rules: it fires only if the button could be
    // pressed now (active, enabled, interactable, not in a non-interactable group or a
    // switched-off canvas). Returns whether it fired. onClick.invoke() fires regardless.
    bool click();

  protected:
    void onPointerClick(const PointerEvent&) override { onClick.invoke(); }
};

} // namespace engine
