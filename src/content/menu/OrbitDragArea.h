#pragma once
// The empty part of the menu screen: pressing it opens the orbit camera's gate (the menu's
// Down) and letting go closes it (Up). Both wait for the end of the frame, so the camera sees
// the press that starts a drag and the release that ends it.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

class MainMenu;

namespace content {

class OrbitDragArea : public engine::Selectable {
  public:
    engine::Ref<MainMenu> menu;

  protected:
    void onPointerDown(const engine::PointerEvent&) override { pendingDown_ = true; }
    void onPointerUp(const engine::PointerEvent&) override { pendingUp_ = true; }
    void onPressCancelled() override { pendingUp_ = true; }
    void onLateUpdate() override;

  private:
    bool pendingDown_ = false, pendingUp_ = false;
};

} // namespace content
