#pragma once
// Desktop habits for the menu's orbit camera: the mouse wheel and A/D (or Q/E) swing it round
// the aircraft, W/S tilt it. The camera's own late step keeps the angles within its limits.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RG_RotateAround;

namespace content {

class MenuOrbitKeys : public engine::Behaviour {
  public:
    engine::Ref<RG_RotateAround> camera;
    float degreesPerSecond = 60.0f;
    float degreesPerWheelStep = 8.0f;

  protected:
    void onUpdate() override;
};

} // namespace content
