#pragma once
// A respawn volume: whatever enters it sends the player back to the respawn point.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class respawplay : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> player;      // designer-set
    engine::Ref<engine::GameObject> respawpoint; // designer-set

  protected:
    void onTriggerEnter(engine::Collider& other) override;
};
