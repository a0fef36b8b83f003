#pragma once
// An on-screen steering button: while a finger (or the mouse) holds it, its axis of the
// on-screen package carries `value`; let go and the value leaves the axis. Two buttons on
// one axis add up (left + right held together read 0). Settings are designer-set fields;
// a change applies from the next press.
#include <string>

#include "engine/input/AxisFeed.h"
#include "engine/input/InputPackage.h"
#include "engine/ui/Selectable.h"

namespace engine {

class AxisHoldButton : public Selectable {
  public:
    std::string axis = "Horizontal1";
    float value = 1.0f;
    InputPackage package = InputPackage::OnScreen;

    bool held() const { return feed_.open(); }

  protected:
    void onPointerDown(const PointerEvent&) override { feed_.set(package, axis, value); }
    void onPointerUp(const PointerEvent&) override {
        if (!isPressed()) feed_.release();
    }
    void onPressCancelled() override { feed_.release(); }

  private:
    AxisFeed feed_;
};

} // namespace engine
