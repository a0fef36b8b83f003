#pragma once
// A creature of the levels. For now only the class-wide flag that makes every creature play its
// death (set by a crash into an object named "hurdles", cleared when the aircraft starts).
#include "engine/core/Behaviour.h"

class DemoController : public engine::Behaviour {
  public:
    static bool a;
};
