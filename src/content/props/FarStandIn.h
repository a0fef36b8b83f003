#pragma once
// Far from the camera, many small parts drawn as one: beyond `distance` metres from the main
// camera the object's children are switched off and its own renderer (off while near) draws a
// single mesh of them all in their place — a far flock is one draw instead of fifteen, its wing
// beats too small to see there anyway. Near again, the children come back. Nothing changes
// while no frame is drawn, so a run without a picture keeps the parts as they are.
#include "engine/core/Behaviour.h"

namespace engine {
class RenderSystem;
}

namespace content {

class FarStandIn : public engine::Behaviour {
  public:
    float distance = 400.0f; // metres
    // Each way the switch waits this share past `distance`, so a camera hovering there does
    // not make it flicker.
    static constexpr float kHysteresis = 0.05f;

    void onStart() override;
    void onLateUpdate() override;
    bool far() const { return far_; }

  private:
    void show(bool far);
    engine::RenderSystem* render_ = nullptr;
    bool far_ = false;
};

} // namespace content
