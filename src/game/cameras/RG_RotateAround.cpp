/*
 * Lets drags and releases through only while `touched` is false, and presses only while it is
 * true.
 */
#include "game/cameras/RG_RotateAround.h"

bool RG_RotateAround::isDrag = false;
engine::Ref<RG_RotateAround> RG_RotateAround::rg;

void RG_RotateAround::onAwake() {
    rg = engine::Ref<RG_RotateAround>(this);
}

bool RG_RotateAround::acceptsEvent(PointerEventKind kind) const {
    return touched ? kind == PointerEventKind::Press : kind != PointerEventKind::Press;
}
