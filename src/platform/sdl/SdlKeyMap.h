#pragma once
// The engine's key for an SDL scancode (the key's place on the keyboard, so WASD stays WASD
// on other layouts); KeyCode::None for keys the game has no name for.
#include "engine/input/KeyCode.h"

namespace platform {

engine::KeyCode keyFromScancode(int scancode);

} // namespace platform
