#pragma once
// Pins its camera one unit above and five behind the player's aircraft, in world axes.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Follow_player : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> player; // the object tagged "Player", found at start

  protected:
    void onStart() override;
    void onUpdate() override;
};
