#pragma once
// Race opponent that follows its route. For now only the class-wide speed the player's
// aircraft resets when it starts.
#include "engine/core/Behaviour.h"

class newtrafficrace : public engine::Behaviour {
  public:
    static float carSpeed;
};
