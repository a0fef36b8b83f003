#pragma once
// A runway's models in its own frame: origin on the centreline at the start, +z along the
// runway to the end, y = 0 the paved surface. The slab runs 1 m down so its edges sink into
// the levelled ground around it.
#include "content/landscape/LandscapeLook.h"
#include "content/landscape/Runway.h"
#include "content/props/FlatMeshBuilder.h"

namespace content {

class RunwayGeometry {
  public:
    static constexpr float kDepth = 1.0f;
    // Paved slab with its painted markings (threshold bars, designation numbers, centreline
    // dashes, touchdown bars), both ends; the top in pieces short enough for the renderer to
    // work the fog out per vertex.
    static MeshData surface(const Runway& r, const LandscapePalette& palette);
    // The slab's long sides and the edge lines along its whole length: a few thin pixels, kept
    // apart from surface() so their length does not make the whole runway fogged per pixel.
    static MeshData edges(const Runway& r, const LandscapePalette& palette);
    // Edge and threshold lights (drawn unlit so they show at night).
    static MeshData lights(const Runway& r);
    // The collision slab: the top and the four sides.
    static MeshData collider(const Runway& r);
    // The two-digit designation painted at the start (heading / 10, 36 for north).
    static int designation(float headingDeg);
};

} // namespace content
