#pragma once
// The lighthouse lamp: 40 degrees per second about its own up axis, after the frame's moves.
#include "engine/core/Behaviour.h"
#include "game/scenery/SightClock.h"

class Lighthouse : public engine::Behaviour {
  public:
    engine::Transform* tr = nullptr;

    void onAwake() override;
    void onLateUpdate() override;

  private:
    scenery::SightClock sight_; // off every picture it stops and catches up when seen again
};
