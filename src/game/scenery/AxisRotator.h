#pragma once
// Turns its object by `Axis` degrees per second (times `smooth`), about its own axes.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/scenery/SightClock.h"

class TranslateOverTime;

class AxisRotator : public engine::Behaviour {
  public:
    engine::Vector3 Axis;
    float smooth = 1.0f;

    void onStart() override;
    void onUpdate() override;

    engine::Vector3 degreesPerSecond() const { return Axis * smooth; }
    // Whether its turning is for the eye alone (nothing under it collides).
    bool onlySeen() const { return onlySeen_; }
    // Off every picture it waits; what it owes is caught up by itself or, on a flock flying a
    // circle, together with the drift (see TranslateOverTime).
    scenery::SightClock& sight() { return sight_; }

  private:
    bool onlySeen_ = false; // nothing under it collides: its turning is only seen
    TranslateOverTime* drift_ = nullptr;
    scenery::SightClock sight_;
};
