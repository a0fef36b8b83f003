#pragma once
// The celebration after a race: once the finish is reached it shows its effect only when no
// opponent got there first.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class manager2;

class celebrationstopfail : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> celbrationeffect; // designer-set
    engine::Ref<manager2> objmanager2;                // found when missing

    void delayfunction();

  protected:
    void onEnable() override;
};
