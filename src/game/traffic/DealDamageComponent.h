#pragma once
// An object the player's aircraft knocks out of the level by hitting it.
#include "engine/core/Behaviour.h"

class DealDamageComponent : public engine::Behaviour {
  public:
    static inline DealDamageComponent* instance = nullptr;

    void onStart() override { instance = this; }
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision& c) override;
};
