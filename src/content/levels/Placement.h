#pragma once
// Turns a level table's placement into a world position and rotation in a landscape.
#include "content/landscape/LandscapeLayout.h"
#include "content/levels/LevelTable.h"
#include "engine/math/Quaternion.h"

namespace content {

struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

// An anchor the landscape lacks (the loader checks names, so only a table made by hand for
// another landscape gets here) counts as the map's middle on the ground.
Pose resolvePlacement(const PlacementEntry& entry, const LandscapeLayout& layout);

} // namespace content
