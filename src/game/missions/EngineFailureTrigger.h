#pragma once
// A route volume that gives the running career level its engine problem when the player's
// aircraft flies into it.
#include "engine/core/Behaviour.h"

class EngineFailureTrigger : public engine::Behaviour {
  protected:
    void onTriggerEnter(engine::Collider& other) override;

  private:
    bool fired_ = false;
};
