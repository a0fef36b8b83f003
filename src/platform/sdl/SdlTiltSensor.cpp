#include "platform/sdl/SdlTiltSensor.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace platform {

bool SdlTiltSensor::open() {
    close();
    if (!SDL_WasInit(SDL_INIT_SENSOR)) return false;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            sensor_ = SDL_SensorOpen(i);
            if (sensor_) return true;
        }
    return false;
}

void SdlTiltSensor::close() {
    if (sensor_) SDL_SensorClose(sensor_);
    sensor_ = nullptr;
}

void SdlTiltSensor::update() {
    if (!sensor_) return;
    float v[3] = {0, 0, 0};
    if (SDL_SensorGetData(sensor_, v, 3) != 0) return;
    // SDL reports the reaction to gravity (away from the earth) in the device's portrait frame;
    // we want gravity itself in the frame of the screen as shown.
    float x = -v[0] / SDL_STANDARD_GRAVITY, y = -v[1] / SDL_STANDARD_GRAVITY,
          z = -v[2] / SDL_STANDARD_GRAVITY;
    switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE:
        engine::Input::setAcceleration({-y, x, z});
        break;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        engine::Input::setAcceleration({y, -x, z});
        break;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        engine::Input::setAcceleration({-x, -y, z});
        break;
    default:
        engine::Input::setAcceleration({x, y, z});
        break;
    }
}

} // namespace platform
