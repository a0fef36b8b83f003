#pragma once
// A scenery aircraft that flies straight at its target; entering a zone tagged "PlaneCrash"
// sets off the blast and, 3 s later, hides it where it fell.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Renderer;
class Collider;
} // namespace engine

class PlaneMovement : public engine::Behaviour {
  public:
    float speed = 1.0f;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::AudioSource> planecrashSound;
    engine::Ref<engine::AudioSource> blast;
    engine::Ref<engine::GameObject> blastEffect;
    engine::Ref<engine::Renderer> ren;
    engine::Ref<engine::Collider> col;

    engine::Routine planeCrash();

    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
};
