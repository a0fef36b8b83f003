#pragma once
// The tail orbit camera a little further out.
#include "game/cameras/OrbitCameraBase.h"

class cameratail1 : public OrbitCameraBase {
  public:
    static bool isDrag; // true while the cameras of this class follow the player's drag

  protected:
    Tuning tuning() const override { return {12, 50, 100, 0, 20, 0, 0, false}; }
    bool& dragFlag() override { return isDrag; }
};
