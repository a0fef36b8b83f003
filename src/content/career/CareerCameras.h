#pragma once
// The career scene's cameras: the three families' chase cameras, the cockpit view, the finish
// and animation cameras, the gear-up cameras and the start-animation controllers.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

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

    // What the cameras need of one aircraft: its camera anchor, its size and the pilot's eye.
    struct Aircraft {
        engine::GameObject* anchor = nullptr;
        float size = 10.0f;
        engine::Vector3 seat;
    };
    // By aircraft number (entry 0 unused). Every camera is built inactive but the cockpit
    // view, which the level manager finds by its tag at start and puts away itself.
    static CareerCameras build(const std::vector<Aircraft>& aircraft);
};

} // namespace content
