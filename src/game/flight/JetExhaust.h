#pragma once
// A jet's exhaust flame: grows with the throttle.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AeroplaneController;

class JetExhaust : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> flames; // stretched along their local z
    float minLength = 0.15f;                             // flame length (scale) with the throttle closed
    float maxLength = 1.0f;

    float length() const { return length_; }

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Ref<AeroplaneController> plane_;
    float length_ = 0.0f;
};
