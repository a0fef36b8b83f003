#pragma once
// The controls of a gamepad in one standard layout (the platform maps every known pad onto it).
// Sticks read -1..1 with y up, triggers 0..1.
#include <cstdint>

namespace engine {

enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// clang-format off
enum class GamepadButton : uint8_t {
    A, B, X, Y, LeftShoulder, RightShoulder, Start, Back, LeftStick, RightStick,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
// clang-format on

} // namespace engine
