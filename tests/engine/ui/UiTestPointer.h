#pragma once
// Presses through the real input path: feed the mouse or a finger, run a frame.
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace uitest {

constexpr double kFrame = 1.0 / 60.0;

inline void mouseDown(engine::Runtime& rt, engine::Vector2 p) {
    engine::Input::setMouse(p, 1);
    rt.runFrame(kFrame);
}
inline void mouseMove(engine::Runtime& rt, engine::Vector2 p) {
    engine::Input::setMouse(p, 1);
    rt.runFrame(kFrame);
}
inline void mouseUp(engine::Runtime& rt, engine::Vector2 p) {
    engine::Input::setMouse(p, 0);
    rt.runFrame(kFrame);
}
inline void mouseClick(engine::Runtime& rt, engine::Vector2 p) {
    mouseDown(rt, p);
    mouseUp(rt, p);
}

} // namespace uitest
