#pragma once
// A fixed-position bird spawner, acting once at start. Two birds, one `distance` apart along z, in career
// level 0 only.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/traffic/ObjectTemplate.h"

class newmaineagle : public engine::Behaviour {
  public:
    ObjectTemplate template_;
    engine::Vector3 currentPosition{-1190.784f, 20.9493f, 2086.728f};
    int distance = 905;
    engine::Vector3 offset{0.0f, 0.0f, 950.0f};

    void onStart() override;

  private:
    void placeOne();
};
