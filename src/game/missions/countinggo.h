#pragma once
// The "3, 2, 1, go" objects of a countdown: each step shows its own and hides the others.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class countinggo : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> three, two, one, go; // designer-set

    void threefun();
    void twofun();
    void onefun();
    void gofun();

  private:
    void showOnly(const engine::Ref<engine::GameObject>& shown);
};
