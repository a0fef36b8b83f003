#pragma once
// A respawn volume for the player only: moves the entering "Player" to a fixed point.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class spaw : public engine::Behaviour {
  public:
    engine::Vector3 SpawnPoint; // designer-set

  protected:
    void onTriggerEnter(engine::Collider& other) override;
};
