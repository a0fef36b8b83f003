/*
 * Glides towards the level's camera point in the frame step and turns to a target, if one is set,
 * in the late step.
 */
#include "game/cameras/NewCameraView.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/missions/Level.h"

using namespace engine;

Ref<NewCameraView> NewCameraView::camViewInstance;

void NewCameraView::onAwake() {
    camViewInstance = this;
}

void NewCameraView::onUpdate() {
    step = speed * Time::deltaTime();
    if (!Level::instance || !Level::instance->pointcam) return;
    const Transform& point = Level::instance->pointcam->transform();
    transform().setPosition(Vector3::lerp(transform().position(), point.position(), step));
    transform().setRotation(Quaternion::slerp(transform().rotation(), point.rotation(), step));
}

void NewCameraView::onLateUpdate() {
    // Runs after the glide, so with a target set this replaces the rotation just blended.
    if (newTarget) transform().lookAt(newTarget->transform().position());
}
