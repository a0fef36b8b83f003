#pragma once
// Switches its object off `time` seconds after each time it is switched on.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class onenablenew : public engine::Behaviour {
  public:
    float time = 0.0f;

    void invokefun() { gameObject().setActive(false); }
    void onEnable() override;
};
