/*
 * Each late update closes a share of the gap: at 0.1, 10 units shrink to 9, then to 8.1.
 */
#include "game/cameras/CameraFollow.h"
#include "game/state/SceneNames.h"

using namespace engine;

void CameraFollow::onStart() {
    target = GameObject::findWithTag(tags::CAMOBJ);
}

void CameraFollow::onLateUpdate() {
    if (!target) return;
    const Vector3 goal = target->transform().position() + offset;
    transform().setPosition(Vector3::lerp(transform().position(), goal, smoothSpeed));
    transform().lookAt(target->transform().position());
}
