#pragma once
// The two gear legs of a `be20` aircraft, each with its own animation controller. Their "Gear"
// parameter reads false with the gear down.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class forgears : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> anim, animleft;

    void check();  // gear down
    void check1(); // gear up

  private:
    void setGear(bool value);
};
