#pragma once
// Drifts its object by `velocity` units per second along its own axes.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/scenery/SightClock.h"

class AxisRotator;

class TranslateOverTime : public engine::Behaviour {
  public:
    engine::Vector3 velocity{1.0f, 0.0f, -3.0f};

    void onStart() override;
    void onUpdate() override;

    bool onlySeen() const { return onlySeen_; }
    scenery::SightClock& sight() { return sight_; }

  private:
    bool onlySeen_ = false; // nothing under it collides: its drift is only seen
    AxisRotator* turn_ = nullptr;
    scenery::SightClock sight_;
};
