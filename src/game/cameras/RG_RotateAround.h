#pragma once
// The menu's view of the aircraft on display: orbits by drag once the menu opens the gate.
#include "game/cameras/OrbitCameraBase.h"

class RG_RotateAround : public OrbitCameraBase {
  public:
    static bool isDrag;                     // true while the cameras of this class follow the player's drag
    static engine::Ref<RG_RotateAround> rg; // the one that started last
    bool touched = false;                   // the menu's gate: while true only presses reach the camera

  protected:
    Tuning tuning() const override { return {25, 50, 50, 0, 20, -100, 100, true}; }
    bool& dragFlag() override { return isDrag; }
    bool acceptsEvent(PointerEventKind kind) const override;
    void onAwake() override;
};
