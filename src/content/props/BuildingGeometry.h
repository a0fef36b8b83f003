#pragma once
// Low-poly buildings in world coordinates: walls, a flat or gabled roof, rooftop plant on
// towers, and window strips (kept in a second mesh so they can be lit at night).
#include "content/landscape/LandscapeLayout.h"
#include "content/props/FlatMeshBuilder.h"

namespace content {

class BuildingGeometry {
  public:
    static void addBody(FlatMeshBuilder& b, const Building& bld);
    static void addWindows(FlatMeshBuilder& b, const Building& bld, const engine::Color& glass);
};

} // namespace content
