#pragma once
// A preview tool for the landing-gear light: C switches the animation's "Lon" on, V off
// (developer mode only).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class GearLight : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> anim;
    bool Lon = false;

    void onStart() override { Lon = false; }
    void onUpdate() override;
};
