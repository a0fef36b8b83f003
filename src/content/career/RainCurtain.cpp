/*
 * Works after the frame's movement, placing its own object from the main camera's position and
 * level heading; with no camera the emitter stays where it was.
 */
#include "content/career/RainCurtain.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace content {

void RainCurtain::onLateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Transform& t = cam->transform();
    engine::Vector3 forward = t.forward();
    forward.y = 0;
    // Looking straight up or down leaves no heading to scale, so the emitter then sits almost
    // directly overhead.
    if (forward.sqrMagnitude() > 1e-4f) forward = forward.normalized();
    transform().setPosition(t.position() + forward * ahead + engine::Vector3{0, above, 0});
}

} // namespace content
