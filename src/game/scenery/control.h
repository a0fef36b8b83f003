#pragma once
// A preview tool for a door or hatch animation: 1 opens, 2 closes (developer mode only).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class control : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> anim;

    void onStart() override;
    void onUpdate() override;
};
