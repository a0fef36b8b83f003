#pragma once
// The ground's render mesh, cut into square chunks so the renderer can skip those out of
// view. Flat-shaded on the same triangles as the collision height field, coloured by height
// and slope from the landscape's palette; cells wholly under water are left out.
#include "content/landscape/LandscapeLayout.h"
#include "content/props/MeshData.h"

namespace content {

class TerrainGeometry {
  public:
    static constexpr int kChunkCells = 32;
    // Chunks per side of the map.
    static int chunksPerSide(const HeightField& hf);
    static MeshData chunk(const LandscapeLayout& layout, int cx, int cz);
    // The ground past the map's edge out to `reach` metres beyond it: each edge sample runs on
    // outwards at its own height (the height field's own answer out there), so land and sea go
    // on to the horizon with no cliff. `collider` keeps the parts under water too.
    static MeshData skirt(const LandscapeLayout& layout, float reach, bool collider);
};

} // namespace content
