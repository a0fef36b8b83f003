#pragma once
// A finger hint that shows when the level starts and goes after 15 s.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class totoani : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> tutofinger; // designer-set

  protected:
    void onStart() override;
};
