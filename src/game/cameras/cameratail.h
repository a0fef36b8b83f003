#pragma once
// A close orbit camera behind the aircraft whose yaw goes all the way round.
#include "game/cameras/OrbitCameraBase.h"

class cameratail : public OrbitCameraBase {
  public:
    static bool isDrag; // true while the cameras of this class follow the player's drag

  protected:
    Tuning tuning() const override { return {10, 50, 100, 0, 20, 0, 0, false}; }
    bool& dragFlag() override { return isDrag; }
};
