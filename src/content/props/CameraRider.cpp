/*
 * Moves its object after the frame's ordinary updates, placing it relative to the main camera, or
 * to the first active one when there is no main camera.
 */
#include "content/props/CameraRider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace content {

void CameraRider::onLateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        for (engine::Camera* c : engine::Camera::allCameras())
            if (c->isActiveAndEnabled()) {
                cam = c;
                break;
            }
    }
    if (!cam) return;
    const engine::Transform& t = cam->transform();
    engine::Vector3 along = t.forward();
    along.y = 0.0f;
    const float level = along.magnitude();
    // Dividing by the level length keeps the distance at `ahead` whatever the pitch; looking
    // straight up or down leaves no heading.
    const engine::Vector3 front = level > 1e-3f ? along * (ahead / level) : engine::Vector3::zero();
    transform().setPosition(t.position() + offset + front);
}

} // namespace content
