#pragma once
// Plain description of a collider's shape, from which the world builds the simulation's shape
// (internal to the physics module).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct TriangleMeshData {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices; // three per triangle, every index valid
};

struct HeightFieldData {
    int samplesX = 2, samplesZ = 2;
    std::vector<float> heights; // row-major: z, then x; each within 0..size.y
    Vector3 size{1, 1, 1};
};

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh, Terrain };
    Kind kind = Kind::Box;
    Vector3 center;        // in the collider object's local space
    Vector3 size{1, 1, 1}; // box: full edge lengths
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule: end to end, caps included
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const TriangleMeshData> mesh;
    std::shared_ptr<const HeightFieldData> terrain;
};

} // namespace engine
