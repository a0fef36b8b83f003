#pragma once
// Turns its object by `Axis` degrees per second (times `smooth`), about its own axes.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class AxisRotator : public engine::Behaviour {
  public:
    engine::Vector3 Axis;
    float smooth = 1.0f;

    void onStart() override;
    void onUpdate() override;

  private:
    bool onlySeen_ = false; // nothing under it collides: its turning is only seen
};
