#pragma once
// Keeps a bird group (the bird, its waypoint and its script holder) switched on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class enableon : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> eagle;
    engine::Ref<engine::GameObject> waypoint;
    engine::Ref<engine::GameObject> eaglscript;

    void onUpdate() override;
};
