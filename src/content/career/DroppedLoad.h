#pragma once
// A load let go under the flying aircraft: the goods crate (tagged "Goods") and the water
// released over a fire (tagged "Water"). Built shown so the level manager finds it by its tag
// and puts it away; when shown again it starts under the aircraft with the aircraft's speed
// and falls to the ground.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace content {

class DroppedLoad : public engine::Behaviour {
  public:
    float below = 3.0f; // metres under the aircraft's middle where it starts
    bool landed() const { return landed_; }

  protected:
    void onEnable() override;
    void onUpdate() override;

  private:
    engine::Vector3 velocity_;
    bool landed_ = false;
    bool started_ = false;
};

} // namespace content
