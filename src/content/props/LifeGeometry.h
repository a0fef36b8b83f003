#pragma once
// The low-poly models of the landscapes' life: lamps and masts, the lighthouse, birds,
// grazing animals, a small scenery aircraft and a waterfall sheet. Each is written in its own
// local coordinates (+z forward, +y up).
#include <utility>
#include <vector>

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
    // Birds (body and both wings spread) standing at `offsets`, as one mesh: a far flock.
    static MeshData flock(const std::vector<engine::Vector3>& offsets);
    static MeshData animalBody(engine::Color coat, float scale);
    static MeshData animalHead(engine::Color coat, float scale);
    // Body and head (at `headAt`) as one mesh: a far animal, its nodding too small to see.
    static MeshData animal(engine::Color coat, float scale, const engine::Vector3& headAt);
    // Parts placed at their offsets, as one mesh.
    static MeshData joined(const std::vector<std::pair<MeshData, engine::Vector3>>& parts);
    static MeshData sceneryAircraft(engine::Color paint);
};

} // namespace content
