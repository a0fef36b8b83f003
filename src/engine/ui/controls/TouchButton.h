#pragma once
// A touch button of the virtual-input package: its named button ("Fire1" ...) is held while
// a finger or the mouse holds it, with down/up flags in the frames it changes.
#include <string>

#include "engine/input/ButtonFeed.h"
#include "engine/input/InputPackage.h"
#include "engine/ui/Selectable.h"

namespace engine {

class TouchButton : public Selectable {
  public:
    std::string button = "Fire1";
    InputPackage package = InputPackage::Virtual;

    bool held() const { return isPressed(); }

  protected:
    void onPointerDown(const PointerEvent&) override { feed_.set(package, button, true); }
    void onPointerUp(const PointerEvent&) override {
        if (!isPressed()) feed_.release();
    }
    void onPressCancelled() override { feed_.release(); }

  private:
    ButtonFeed feed_;
};

} // namespace engine
