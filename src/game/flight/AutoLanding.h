#pragma once
// Holds the animation controller of a landing cut-scene object.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class AutoLanding : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> anim;

  protected:
    void onStart() override;
};
