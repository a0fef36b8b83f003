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
    if (cam) transform().setPosition(cam->transform().position() + offset);
}

} // namespace content
