#pragma once
// A spinning warning or runway light: a beacon at 2000 degrees per second about its forward axis, or 200 the
// other way with `NoUP`.
#include "engine/core/Behaviour.h"
#include "game/scenery/SightClock.h"

class RotaeLight4 : public engine::Behaviour {
  public:
    bool NoUP = false;

    void onUpdate() override;

  private:
    scenery::SightClock sight_; // off every picture it stops and catches up when seen again
};
