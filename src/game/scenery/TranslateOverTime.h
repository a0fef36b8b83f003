#pragma once
// Drifts its object by `velocity` units per second along its own axes.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class TranslateOverTime : public engine::Behaviour {
  public:
    engine::Vector3 velocity{1.0f, 0.0f, -3.0f};

    void onStart() override;
    void onUpdate() override;

  private:
    bool onlySeen_ = false; // nothing under it collides: its drift is only seen
};
