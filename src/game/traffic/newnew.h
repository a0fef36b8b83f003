#pragma once
// An object that plays its "isDead" animation when the player's aircraft hits it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class newnew : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;

    void onCollisionEnter(const engine::Collision& c) override;
};
