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
};

} // namespace content
