#pragma once
// A spinning warning or runway light: 30 degrees per second about its up axis, or 800 about its forward axis
// with `NoUP`.
#include "engine/core/Behaviour.h"
#include "game/scenery/SightClock.h"

class RotaeLight : public engine::Behaviour {
  public:
    bool NoUP = false;

    void onUpdate() override;

  private:
    scenery::SightClock sight_; // off every picture it stops and catches up when seen again
};
