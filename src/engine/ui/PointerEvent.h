#pragma once
// One pointer's press, movement or release as the event system hands it to a control.
// Positions are screen pixels, origin bottom-left.
#include "engine/math/Vector2.h"

namespace engine {

struct PointerEvent {
    static constexpr int kMouse = -1; // the mouse is pointer -1, touches use their finger ids
    int pointerId = kMouse;
    Vector2 position;
    Vector2 delta;         // since the last event of this press
    Vector2 pressPosition; // where the press began
};

} // namespace engine
