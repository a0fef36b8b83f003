/*
 * Settles one far clip distance at start: the device's memory picks a first value, the game mode
 * and level may replace it, and the camera on the same object receives the result.
 */
#include "game/cameras/CameraFarScript.h"

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "game/state/Keys.h"

using namespace engine;

void CameraFarScript::onStart() {
    auto* cam = getComponent<Camera>();
    if (!cam) return;

    float far = Device::current().systemMemorySize() <= 1024 ? SetMinFar : SetMaxFar;

    const auto mode = Keys::gameMode();
    if (mode == state::GameMode::Rescue) {
        // Below level 37 the memory-based choice stands.
        if (Keys::RescueLevels() >= 37) far = SetMaxFar = 4000.0f;
    } else if (mode == state::GameMode::Race) {
        const int level = Keys::RWhichLevel();
        if (level == 26 || level == 28)
            far = SetMaxFar = 3000.0f;
        else if (level == 27 || level == 29)
            far = SetMaxFar = 6000.0f;
    } else {
        far = SetMaxFar = 3000.0f;
    }
    cam->setFarClipPlane(far);
}
