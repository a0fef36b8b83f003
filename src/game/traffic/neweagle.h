#pragma once
// A fixed-position bird spawner, acting once at start. One bird: in career level 0, or outside it unless the
// race level is 25.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/traffic/ObjectTemplate.h"

class neweagle : public engine::Behaviour {
  public:
    ObjectTemplate template_;
    engine::Vector3 currentPosition{412.937f, 20.9493f, 7166.594f};
    int distance = 905;
    engine::Vector3 offset{0.0f, 0.0f, 950.0f};

    void onStart() override;

  private:
    void placeOne();
};
