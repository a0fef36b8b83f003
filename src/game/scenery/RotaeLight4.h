#pragma once
// A spinning warning or runway light: a beacon at 2000 degrees per second about its forward axis, or 200 the
// other way with `NoUP`.
#include "engine/core/Behaviour.h"

class RotaeLight4 : public engine::Behaviour {
  public:
    bool NoUP = false;

    void onUpdate() override;
};
