#pragma once
// The start button of a level: game time runs and the gear may go up.
#include "engine/core/Behaviour.h"

class letstart : public engine::Behaviour {
  public:
    void startgame();
};
