#pragma once
// Tells the aircraft when its wheels touch down on something and when they leave it again.
// Wheels ride on ray casts and raise no collision callbacks, yet the landing rules (runway
// touchdown, braking, the stop that ends a landing) wait for the runway's contact. Contacts are
// relayed from the first lift-off on, so the take-off run is not taken for a landing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Component;
class WheelCollider;
} // namespace engine

class WheelContactRelay : public engine::Behaviour {
  public:
    bool airborneOnce() const { return airborne_; }

  protected:
    void onFixedUpdate() override;

  private:
    std::vector<engine::Ref<engine::Collider>> touching_;
    std::vector<engine::Ref<engine::WheelCollider>> wheels_;
    bool wheelsFound_ = false;
    bool airborne_ = false;
    float airTime_ = 0.0f;
};
