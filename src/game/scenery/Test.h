#pragma once
// A preview tool: Space drops a copy of `testObject` at a random spot near the origin, gone
// again 5 s later (developer mode only).
#include <random>

#include "engine/core/Behaviour.h"
#include "game/traffic/ObjectTemplate.h"

class Test : public engine::Behaviour {
  public:
    ObjectTemplate testObject;

    void onUpdate() override;

  private:
    std::mt19937 rng_{0x7e57};
};
