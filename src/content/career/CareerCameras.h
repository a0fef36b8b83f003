#pragma once
// The career scene's cameras: the three families' chase cameras, the cockpit view, the finish
// and animation cameras, the gear-up cameras and the start-animation controllers.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace content {

struct CareerCameras {
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef MainCamera, MainCameratwofan, MainCameraboeing, CockCamera, finishviewcamera, AnimCamera;
    ObjectRef Gearupanimationcamera1, Gearupanimationcamera2, Gearupanimationcamera3, Gearupanimationcamera4,
        Gearupanimationcamera7;
    engine::Ref<engine::Animator> CamTarget_1;

    // `anchors` are the aircraft's camera anchors by aircraft number (entry 0 unused).
    static CareerCameras build(const std::vector<engine::GameObject*>& anchors);
};

} // namespace content
