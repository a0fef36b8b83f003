#pragma once
// The flying buttons on keys and pad buttons (the virtual buttons of the binding table): each
// press clicks the on-screen button it stands for, when that button is shown and can be
// pressed, exactly as a click would. Escape and the pad's Start pause and resume as the pause
// key does, and the power keys also move the power slider. While the start screen shows PLAY,
// only PLAY answers. A button that another canvas covers (a full-screen ad, the loading screen)
// is not pressed: a click could not reach it either.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Slider;
} // namespace engine

namespace content {

class FlyingKeys : public engine::Behaviour {
  public:
    // Virtual button -> the on-screen buttons it may press, the first one shown wins.
    static const std::vector<std::pair<const char*, std::vector<const char*>>>& table();

  protected:
    void onUpdate() override;

  private:
    bool pressFirstShown(const std::vector<const char*>& names);
    engine::Button* find(const char* name);
    std::vector<std::pair<std::string, engine::Ref<engine::Button>>> cache_;
    engine::Ref<engine::Slider> slider_;
    bool startHeld_ = false;
    static constexpr float kPowerPerSecond = 0.8f; // of the slider's range, while a power key is held
};

} // namespace content
