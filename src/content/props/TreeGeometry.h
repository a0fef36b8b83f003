#pragma once
// Low-poly trees in world coordinates, a dozen or so triangles each: broadleaf, conifer, palm
// and cactus.
#include "content/landscape/LandscapeLayout.h"
#include "content/props/FlatMeshBuilder.h"

namespace content {

class TreeGeometry {
  public:
    static void add(FlatMeshBuilder& b, const Tree& tree, const LandscapePalette& palette);
    // The same tree with a third to a half of the triangles, for groves far away: the same
    // outline and colours, fewer sides, no trunk under a crown.
    static void addFar(FlatMeshBuilder& b, const Tree& tree, const LandscapePalette& palette);
};

} // namespace content
