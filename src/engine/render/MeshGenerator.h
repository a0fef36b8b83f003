#pragma once
// Low-poly shapes made in code: boxes, spheres, cylinders and cones, height-field grids,
// rings (checkpoints) and extruded outlines. All are centred on the origin unless said, have
// normals, uvs and bounds, and face outwards.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

class MeshGenerator {
  public:
    static std::shared_ptr<Mesh> box(Vector3 size = {1, 1, 1});
    // segments around, rings from pole to pole (at least 3 and 2).
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 12, int rings = 8);
    // Along y, from -height/2 to +height/2; radiusTop 0 makes a cone.
    static std::shared_ptr<Mesh> cylinder(float radiusBottom = 0.5f, float radiusTop = 0.5f,
                                          float height = 1.0f, int segments = 12, bool caps = true);
    static std::shared_ptr<Mesh> cone(float radius = 0.5f, float height = 1.0f, int segments = 12) {
        return cylinder(radius, 0.0f, height, segments, true);
    }
    // A grid in the x-z plane of sizeX by sizeZ split into cellsX by cellsZ cells, two triangles
    // each; height(x, z) (local coordinates) lifts the vertices. uv runs 0..1 over the grid.
    static std::shared_ptr<Mesh> planeGrid(float sizeX, float sizeZ, int cellsX, int cellsZ,
                                           const std::function<float(float, float)>& height = {});
    // A ring in the x-y plane (its hole faces +z, the way an aircraft flies through it).
    static std::shared_ptr<Mesh> torus(float radius = 5.0f, float tubeRadius = 0.5f, int segments = 24,
                                       int tubeSegments = 8);
    // The outline (x, y; counter-clockwise, simple polygon) pushed along z from -depth/2 to
    // +depth/2, with both caps. Returns an empty mesh for fewer than 3 points.
    static std::shared_ptr<Mesh> extrusion(const std::vector<Vector2>& outline, float depth);
    // Paints every vertex of the mesh in one colour.
    static void paint(Mesh& mesh, Color c);
};

} // namespace engine
