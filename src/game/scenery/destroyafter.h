#pragma once
// Removes its object for good `time` seconds after it is switched on.
#include "engine/core/Behaviour.h"

class destroyafter : public engine::Behaviour {
  public:
    float time = 0.0f;

    void onEnable() override;
};
