#pragma once
// The 3D part of the menu: an apron in front of a hangar under a clear sky, the nine display
// models on one spot (each with its sticker lists), the orbit camera on them, and the sun.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RG_RotateAround;

namespace content {

struct MenuHangar {
    std::array<engine::Ref<engine::GameObject>, 10> models; // by aircraft number, 0 unused
    engine::Ref<engine::GameObject> camera;
    engine::Ref<RG_RotateAround> orbit;

    static MenuHangar build();
    // The spot the models stand on and the camera circles.
    static constexpr float kTargetHeight = 1.2f;
};

} // namespace content
