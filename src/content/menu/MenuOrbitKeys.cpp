/*
 * Turns held keys and wheel movement into changes of the camera's two angles, once a frame. The
 * changes are added to the present angles, so opposite keys held together cancel out.
 */
#include "content/menu/MenuOrbitKeys.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/cameras/RG_RotateAround.h"

namespace content {

using engine::Input;
using engine::KeyCode;

void MenuOrbitKeys::onUpdate() {
    if (!camera || !camera->enabled) return;
    const float step = degreesPerSecond * engine::Time::unscaledDeltaTime();
    float yaw = 0, pitch = 0;
    if (Input::getKey(KeyCode::A) || Input::getKey(KeyCode::Q)) yaw -= step;
    if (Input::getKey(KeyCode::D) || Input::getKey(KeyCode::E)) yaw += step;
    if (Input::getKey(KeyCode::W)) pitch += step;
    if (Input::getKey(KeyCode::S)) pitch -= step;
    // The wheel reports an amount for the frame, so it is not scaled by time: a delta of 1 turns 8
    // degrees by default.
    yaw += Input::mouseScrollDelta().y * degreesPerWheelStep;
    camera->x += yaw;
    camera->y += pitch;
}

} // namespace content
