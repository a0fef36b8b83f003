/*
 * Keeps the open SDL controllers in a list ordered by connection and turns the one at its front
 * into a GamepadState. Both openAll and SDL's plug-in event lead into added, which skips a pad
 * already held; removed and closeAll give the handles back, so the list owns every pointer in it.
 * Plugging in speaks in device indices and unplugging in instance ids, which are different
 * numbers.
 */
#include "platform/sdl/GamepadSet.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace platform {

using engine::Log;

void GamepadSet::openAll() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        added(i);
}

void GamepadSet::added(int deviceIndex) {
    // A joystick without a game-controller mapping has no known layout, so it is left alone.
    if (!SDL_IsGameController(deviceIndex)) return;
    // Device indices shift as pads come and go, while an instance id lasts as long as the
    // connection, so duplicates are found by id. SDL also announces pads that were there at
    // start-up, and openAll may have opened those already.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* p : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::warning(Log::cat("gamepad: could not open pad ", deviceIndex, ": ", SDL_GetError()));
        return;
    }
    // Added at the end, so a newcomer never takes over from the pad at the front.
    pads_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    Log::info(Log::cat("gamepad: ", name ? name : "unnamed pad", " connected"));
}

void GamepadSet::removed(int instanceId) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instanceId) {
            SDL_GameControllerClose(*it);
            // The erase invalidates the iterator, so the loop must be left here.
            pads_.erase(it);
            Log::info("gamepad: disconnected");
            return;
        }
    }
}

void GamepadSet::closeAll() {
    for (SDL_GameController* p : pads_)
        SDL_GameControllerClose(p);
    // Emptied so that a second call, such as the destructor's, closes nothing twice.
    pads_.clear();
}

void GamepadSet::applyDeadZone(float& x, float& y, float dz) {
    float m = std::sqrt(x * x + y * y);
    // With a zone of 0 a centred stick still returns here, which keeps the divisions by m below
    // away from zero.
    if (m <= dz) {
        x = y = 0;
        return;
    }
    // Rescale the length past the zone but clamp each axis on its own, so a square-gated
    // stick in a corner still reads full roll and full pitch together.
    float scaled = (m - dz) / (1.0f - dz);
    // With a zone of 0.15, (0.575, 0) gives 0.425 / 0.85 = 0.5. A corner at (1, 1) has length
    // 1.414, scaled to 1.487, so each axis comes to about 1.05 and is cut to 1.
    x = std::clamp(x / m * scaled, -1.0f, 1.0f);
    y = std::clamp(y / m * scaled, -1.0f, 1.0f);
}

GamepadState GamepadSet::state() const {
    GamepadState s;
    auto axis = [](SDL_GameController* p, SDL_GameControllerAxis a) {
        // SDL's axis runs from -32768 to 32767, so the lowest value would land just under -1.
        return std::max(-1.0f, float(SDL_GameControllerGetAxis(p, a)) / 32767.0f);
    };
    auto btn = [](SDL_GameController* p, SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(p, b) != 0;
    };
    // The first pad connected drives the aircraft; another one plugged in beside it waits
    // its turn (it takes over when the first is unplugged).
    const float deadZone = engine::Input::padDeadZone();
    for (SDL_GameController* p : pads_) {
        if (p != pads_.front()) break;
        // SDL's stick y grows downwards; ours grows up.
        float lx = axis(p, SDL_CONTROLLER_AXIS_LEFTX), ly = -axis(p, SDL_CONTROLLER_AXIS_LEFTY);
        float rx = axis(p, SDL_CONTROLLER_AXIS_RIGHTX), ry = -axis(p, SDL_CONTROLLER_AXIS_RIGHTY);
        applyDeadZone(lx, ly, deadZone);
        applyDeadZone(rx, ry, deadZone);
        s.leftX += lx, s.leftY += ly, s.rightX += rx, s.rightY += ry;
        s.leftTrigger = std::max(s.leftTrigger, std::max(0.0f, axis(p, SDL_CONTROLLER_AXIS_TRIGGERLEFT)));
        s.rightTrigger = std::max(s.rightTrigger, std::max(0.0f, axis(p, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)));
        s.a |= btn(p, SDL_CONTROLLER_BUTTON_A);
        s.b |= btn(p, SDL_CONTROLLER_BUTTON_B);
        s.x |= btn(p, SDL_CONTROLLER_BUTTON_X);
        s.y |= btn(p, SDL_CONTROLLER_BUTTON_Y);
        s.leftShoulder |= btn(p, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        s.rightShoulder |= btn(p, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        s.start |= btn(p, SDL_CONTROLLER_BUTTON_START);
        s.back |= btn(p, SDL_CONTROLLER_BUTTON_BACK);
        s.leftStick |= btn(p, SDL_CONTROLLER_BUTTON_LEFTSTICK);
        s.rightStick |= btn(p, SDL_CONTROLLER_BUTTON_RIGHTSTICK);
        s.dpadUp |= btn(p, SDL_CONTROLLER_BUTTON_DPAD_UP);
        s.dpadDown |= btn(p, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        s.dpadLeft |= btn(p, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        s.dpadRight |= btn(p, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
    auto clamp1 = [](float& v) { v = std::clamp(v, -1.0f, 1.0f); };
    clamp1(s.leftX), clamp1(s.leftY), clamp1(s.rightX), clamp1(s.rightY);
    return s;
}

bool GamepadSet::rumble(float strength, int ms) {
    // Clamped first, because a float outside the range of Uint16 has no defined conversion; 0.75
    // becomes 49151. A negative duration counts as 0 below, or it would turn into a huge unsigned
    // one.
    Uint16 level = Uint16(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    bool any = false;
    for (SDL_GameController* p : pads_)
        if (SDL_GameControllerRumble(p, level, level, Uint32(std::max(0, ms))) == 0) any = true;
    return any;
}

} // namespace platform
