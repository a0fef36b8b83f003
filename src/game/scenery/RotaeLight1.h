#pragma once
// A spinning warning or runway light: 30 degrees per second about its up axis; with `NoUP` 800 about it while
// that axis wobbles by its own orientation's x and z.
#include "engine/core/Behaviour.h"
#include "game/scenery/SightClock.h"

class RotaeLight1 : public engine::Behaviour {
  public:
    bool NoUP = false;

    void onUpdate() override;

  private:
    scenery::SightClock sight_; // its plain spin stops off every picture and catches up when seen again
};
