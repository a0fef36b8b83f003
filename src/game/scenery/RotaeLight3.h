#pragma once
// A spinning warning or runway light: 50 degrees per second about its forward axis, the other way with
// `NoUP`.
#include "engine/core/Behaviour.h"
#include "game/scenery/SightClock.h"

class RotaeLight3 : public engine::Behaviour {
  public:
    bool NoUP = false;

    void onUpdate() override;

  private:
    scenery::SightClock sight_; // off every picture it stops and catches up when seen again
};
