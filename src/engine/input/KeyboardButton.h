#pragma once
// Holds a package button while a key is held (desktop play: Space for "Fire1").
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/ButtonFeed.h"
#include "engine/input/InputPackage.h"
#include "engine/input/KeyCode.h"

namespace engine {

class KeyboardButton : public Behaviour {
  public:
    std::string button = "Fire1";
    KeyCode key = KeyCode::Space;
    InputPackage package = InputPackage::Virtual;

  protected:
    void onUpdate() override;
    void onDisable() override { feed_.release(); }

  private:
    ButtonFeed feed_;
};

} // namespace engine
