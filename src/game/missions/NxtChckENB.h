#pragma once
// Checkpoint chaining: when this checkpoint is switched off (passed), the next one appears.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NxtChckENB : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> NextCheckpointObjjj; // optional

    static engine::Ref<NxtChckENB> instance;

  protected:
    void onAwake() override;
    void onDisable() override;
};
