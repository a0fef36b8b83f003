/*
 * Registers itself in `rg` before the shared orbit start runs.
 */
#include "game/cameras/RG_RotateAround1.h"

bool RG_RotateAround1::isDrag = false;
engine::Ref<RG_RotateAround1> RG_RotateAround1::rg;

void RG_RotateAround1::onStart() {
    rg = engine::Ref<RG_RotateAround1>(this);
    OrbitCameraBase::onStart();
}
