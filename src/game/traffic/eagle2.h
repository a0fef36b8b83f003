#pragma once
// A fixed-position bird spawner, acting once at start. One bird in career level 0 only.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/traffic/ObjectTemplate.h"

class eagle2 : public engine::Behaviour {
  public:
    ObjectTemplate template_;
    engine::Vector3 currentPosition{-262.0f, 220.9493f, 1832.0f};
    int distance = 905;
    engine::Vector3 offset{0.0f, 0.0f, 950.0f};

    void onStart() override;

  private:
    void placeOne();
};
