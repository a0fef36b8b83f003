#pragma once
// Drives a package axis from two keys (desktop play): positive key +1, negative key -1,
// both 0. Read each frame; the axis is released when the component stops.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/AxisFeed.h"
#include "engine/input/InputPackage.h"
#include "engine/input/KeyCode.h"

namespace engine {

class KeyboardAxis : public Behaviour {
  public:
    std::string axis = "Horizontal1";
    KeyCode negativeKey = KeyCode::LeftArrow;
    KeyCode positiveKey = KeyCode::RightArrow;
    InputPackage package = InputPackage::OnScreen;

  protected:
    void onUpdate() override;
    void onDisable() override { feed_.release(); }

  private:
    AxisFeed feed_;
};

} // namespace engine
