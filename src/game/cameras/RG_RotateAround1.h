#pragma once
// An orbit camera of the level scenes with the menu camera's tuning and no gate.
#include "game/cameras/OrbitCameraBase.h"

class RG_RotateAround1 : public OrbitCameraBase {
  public:
    static bool isDrag;                      // true while the cameras of this class follow the player's drag
    static engine::Ref<RG_RotateAround1> rg; // the one that started last

  protected:
    Tuning tuning() const override { return {25, 50, 50, 0, 20, -100, 100, true}; }
    bool& dragFlag() override { return isDrag; }
    void onStart() override;
};
