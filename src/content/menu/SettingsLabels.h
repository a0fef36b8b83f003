#pragma once
// Shows the settings as they stand: ON or OFF on the sound and vibration buttons (from the
// menu's own sound and vib), and a tick on the joystick button while that scheme is stored
// (the two other schemes have the menu's own markers).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class MainMenu;

namespace content {

class SettingsLabels : public engine::Behaviour {
  public:
    engine::Ref<MainMenu> menu;
    engine::Ref<engine::Text> soundText, vibText;
    engine::Ref<engine::GameObject> joystickMarker;

  protected:
    void onUpdate() override;
};

} // namespace content
