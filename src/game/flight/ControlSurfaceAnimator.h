#pragma once
// Deflects the ailerons, elevators and rudder with the pilot's inputs.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

class AeroplaneController;

class ControlSurfaceAnimator : public engine::Behaviour {
  public:
    enum class SurfaceType { Aileron, Elevator, Rudder };
    struct ControlSurface {
        engine::Ref<engine::GameObject> part;
        SurfaceType type = SurfaceType::Aileron;
        float amount = 20.0f; // degrees at full input; negative mirrors (the other wing's aileron)
        engine::Quaternion originalLocalRotation;
        float angle = 0.0f;
    };

    std::vector<ControlSurface> surfaces;
    float smoothing = 5.0f; // how quickly a surface follows its input (per second)

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Ref<AeroplaneController> plane_;
};
