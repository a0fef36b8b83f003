#pragma once
// Makes sure the virtual joystick has its "Horizontal" and "Vertical" axes.
#include "engine/core/Behaviour.h"

class axisscrip : public engine::Behaviour {
  public:
    axisscrip();
};
