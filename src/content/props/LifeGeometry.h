#pragma once
// The low-poly models of the landscapes' life: lamps and masts, the lighthouse, birds,
// grazing animals, a small scenery aircraft and a waterfall sheet. Each is written in its own
// local coordinates (+z forward, +y up).
#include "content/props/MeshData.h"
#include "engine/math/Color.h"

namespace content {

class LifeGeometry {
  public:
    static MeshData mast(float height, engine::Color color);
    static MeshData lampBlade(float length, engine::Color color); // a lit bar, spun by its light
    static MeshData lighthouseTower(float height);
    static MeshData lighthouseBeam(float length);
    static MeshData birdBody();
    static MeshData birdWing(bool left);
    static MeshData animalBody(engine::Color coat, float scale);
    static MeshData animalHead(engine::Color coat, float scale);
    static MeshData sceneryAircraft(engine::Color paint);
};

} // namespace content
