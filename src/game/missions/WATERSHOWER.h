#pragma once
// Shows the water-shower effect that belongs to the aircraft the player flies.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class WATERSHOWER : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> SHOWER; // designer-set, indexed by aircraft number 1..9
    int i = 0;                                           // the chosen aircraft's entry, 0 when none

    // Bound in the scene.
    void SHOWERREADY();

  protected:
    void onStart() override;
};
