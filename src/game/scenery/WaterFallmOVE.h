#pragma once
// Scrolls the main texture of its renderer with game time, so the waterfall seems to flow.
#include "engine/core/Behaviour.h"
#include "game/scenery/SightClock.h"

class WaterFallmOVE : public engine::Behaviour {
  public:
    float horizontalScrollSpeed = 0.25f;
    float verticalScrollSpeed = 0.25f;
    bool scroll = true;

    void DoActivateTrigger() { scroll = !scroll; }
    void onFixedUpdate() override;

  private:
    scenery::SightClock sight_; // the offset is read off the clock: nothing to catch up
};
