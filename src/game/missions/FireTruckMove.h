#pragma once
// Drives the fire truck to its target while the two roof beacons turn.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
}

class FireTruckMove : public engine::Behaviour {
  public:
    float speed = 1.0f;      // units per second
    float lightSpeed = 0.0f; // degrees per second
    engine::Ref<engine::GameObject> target;
    std::array<engine::Ref<engine::Animator>, 4> wheelAnim;
    engine::Ref<engine::GameObject> light1, light2;
    engine::Vector3 lightVec1, lightVec2;
    bool truckCollide = false;

  protected:
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    engine::Routine standAfterContact(engine::Ref<engine::GameObject> touching);
};
