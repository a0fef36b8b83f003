#pragma once
// Models of the route and task markers, each in its own frame (origin at its middle or base,
// +z the way it faces or points).
#include "content/props/FlatMeshBuilder.h"

namespace content {

class MarkerGeometry {
  public:
    // A ring around the z axis that the aircraft flies through.
    static MeshData ring(float innerRadius, float tube, const engine::Color& color);
    // The finish gate: two posts and a chequered banner across a `width` x `height` opening,
    // origin at the middle of the opening's bottom edge.
    static MeshData gate(float width, float height, const engine::Color& post, const engine::Color& check);
    // A thick chevron arrow `length` long pointing along +z.
    static MeshData arrow(float length, const engine::Color& color);
    // A striped marker buoy / beacon standing on its base.
    static MeshData beacon(float height, const engine::Color& stripe, const engine::Color& band);
    // The landing spot pad: a light slab with a ring and a cross painted on it, the top at y = 0.
    static MeshData spotPad(float size, const engine::Color& pad, const engine::Color& paint);
    // A burnt patch of ground, radius `radius`, lying on y = 0.
    static MeshData scorch(float radius, const engine::Color& color);
    // A striped mast with a flag on top.
    static MeshData mast(float height, const engine::Color& a, const engine::Color& b);
};

} // namespace content
