#pragma once
// A button that switches itself off 2 s after each time it is shown.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class disableafter : public engine::Behaviour {
  public:
    void disablebtn() { gameObject().setActive(false); }
    void onEnable() override;
};
