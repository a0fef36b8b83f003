#pragma once
// The rescue end cut-scene's trigger: an auto-flyer reaching it brings out the aircraft that
// clears the level and the closing cut-scene. Every contact is logged by its tag.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class resuelevel_comp_cut : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> levelclearplane;  // designer-set
    engine::Ref<engine::GameObject> levelendcutscene; // designer-set

  protected:
    void onTriggerEnter(engine::Collider& other) override;
};
