#pragma once
// Turns a landscape layout into scene objects: the terrain (render chunks and a height-field
// collider), runways tagged "LandingRunWay" with their markings, water surfaces tagged
// "WaterSurface" on the "Water" layer, buildings and trees as obstacles tagged "Hurdles", the
// fire site, the landing spot named "Spot", the sun, and the scene's `Level` with the default
// automatic-landing path onto runway 0.
#include <memory>

#include "content/landscape/LandscapeLayout.h"

namespace engine {
class GameObject;
}

namespace content {

class LandscapeBuilder {
  public:
    // The root is named after the landscape and carries its LandscapeInfo.
    static engine::GameObject& build(std::shared_ptr<const LandscapeLayout> layout);

    static constexpr const char* kWaterTag = "WaterSurface";
    static constexpr int kWaterLayer = 4;
};

} // namespace content
