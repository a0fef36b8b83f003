#pragma once
// Whether a box could be on any camera's picture this frame: the box against each drawing
// camera's view volume, widened so that a camera turning or moving before the frame is drawn
// still finds what comes into view. Nothing is in sight where nobody watches (headless); with
// no camera at all there is nothing to judge by, so everything counts as in sight.
// Only for motion the eye alone sees (a lamp turning off to the side need not turn); nothing
// that decides the game may ask it.
#include "engine/render/Bounds.h"

namespace engine {

class CameraSight {
  public:
    static bool anyCameraSees(const Bounds& b);
    // Degrees added to each camera's field of view, metres beyond its far clip.
    static constexpr float kFieldMargin = 20.0f;
    static constexpr float kFarMargin = 60.0f;
    // A camera came or went: the view volumes kept for this frame are made again.
    static void camerasChanged();
};

} // namespace engine
