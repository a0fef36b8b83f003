#pragma once
// The ground's render mesh, cut into square chunks so the renderer can skip those out of
// view. Flat-shaded on the same triangles as the collision height field, coloured by height
// and slope from the landscape's palette; cells wholly under water are left out.
// Far chunks are drawn coarser: every `step`-th sample inside, while the chunk's border keeps
// every sample, so a chunk always meets its neighbours (whatever their step) and the skirt
// without a crack.
#include <limits>
#include <vector>

#include "content/landscape/LandscapeLayout.h"
#include "content/props/MeshData.h"

namespace content {

class TerrainGeometry {
  public:
    static constexpr int kChunkCells = 16;
    // Chunks per side of the map.
    static int chunksPerSide(const HeightField& hf);
    // Steps a coarse chunk may take (each divides kChunkCells and leaves at least two coarse
    // cells a side).
    static constexpr int kSteps[] = {1, 2, 4, 8};
    // One level of a chunk's distance detail: from `from` metres on, every `step`-th sample,
    // with the squares that would stray more than `maxError` metres split (see chunk()).
    struct Detail {
        int step;
        float from;
        float maxError;
    };
    // The levels for a landscape's look, nearest (full) first.
    static std::vector<Detail> details(const LandscapeLook& look);
    // `maxError`: a square of the coarse mesh that would stray more than this many metres
    // from the full one is split (down to every sample where need be), so rough ground keeps
    // its shape while the rest goes coarse; the squares meet without a crack.
    static MeshData chunk(const LandscapeLayout& layout, int cx, int cz, int step = 1,
                          float maxError = std::numeric_limits<float>::infinity());
    // Whether the full chunk (step 1) has any ground above the water, i.e. is not empty,
    // without building it.
    static bool chunkHasGround(const LandscapeLayout& layout, int cx, int cz);
    // The most the coarse chunk's surface strays from the full one, in metres (0 at step 1).
    static float chunkError(const HeightField& hf, int cx, int cz, int step);
    // The ground past the map's edge out to `reach` metres beyond it: each edge sample runs on
    // outwards at its own height (the height field's own answer out there), so land and sea go
    // on to the horizon with no cliff. `collider` keeps the parts under water too.
    static MeshData skirt(const LandscapeLayout& layout, float reach, bool collider);
};

} // namespace content
