#pragma once
// Turns SDL's events into the runtime's input and lifecycle: keys, mouse, touches and pads to
// Input; F11 and Alt+Enter toggle full screen; losing focus or being minimised sends the
// application pause (and coming back ends it); closing the window asks the runtime to quit.
#include <cstdint>
#include <unordered_map>

union SDL_Event;

namespace engine {
class Runtime;
}

namespace platform {

class GamepadSet;
class SdlWindow;

class SdlEventPump {
  public:
    SdlEventPump(engine::Runtime& rt, SdlWindow& window, GamepadSet& pads)
        : rt_(rt), window_(window), pads_(pads) {}

    // Handles every waiting event.
    void pump();
    void handle(const SDL_Event& e);
    bool paused() const { return paused_; }
    bool minimised() const { return minimised_; }
    // Tells Input the drawable size (also on every resize).
    void syncScreenSize();

  private:
    void setPaused(bool p);
    int fingerSlot(int64_t fingerId, bool create);
    // Window coordinates (top-left origin, points) to drawable pixels with the origin bottom-left.
    void toPixels(float wx, float wy, float& px, float& py) const;

    engine::Runtime& rt_;
    SdlWindow& window_;
    GamepadSet& pads_;
    bool paused_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    std::unordered_map<int64_t, int> fingers_;
    int nextFinger_ = 0;
};

} // namespace platform
