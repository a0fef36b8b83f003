#pragma once
// A developer's test spawner: each press of Q launches a copy of `template_` from `origin` in
// a random direction; a designer-set `randomizer` of 1 places one copy of `A` once.
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/traffic/ObjectTemplate.h"

class spawn_random_trajet : public engine::Behaviour {
  public:
    ObjectTemplate template_; // carries a TranslateOverTime
    ObjectTemplate A;
    engine::Ref<engine::GameObject> origin;
    float moveSpeed = 5.0f;
    int randomizer = 0;
    int i = 0;

    void onUpdate() override;

  private:
    std::mt19937 rng_{0x7a1e};
};
