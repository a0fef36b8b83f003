#pragma once
// Everything a landscape is made of, as plain data: the ground, runways, water, buildings,
// trees, the fire site, the landing spot and named anchors. The generator makes it from
// LandscapeParams; the scene builder turns it into objects; level tables place their zones
// with its queries.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/landscape/HeightField.h"
#include "content/landscape/LandscapeParams.h"
#include "content/landscape/Runway.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace content {

struct WaterBody {
    std::string anchor; // "lake", "sea"
    float level = 0;
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0; // extent of the water plane
    bool contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

enum class BuildingShape { Flat, Gabled, Tower };

struct Building {
    engine::Vector3 base; // middle of the footprint, on the ground
    engine::Vector3 size; // width (x), height (y), depth (z) before the yaw
    float yaw = 0;        // degrees
    BuildingShape shape = BuildingShape::Flat;
    engine::Color wall, roof;
};

struct Tree {
    engine::Vector3 base;
    float height = 10;
    float radius = 3;
    TreeStyle style = TreeStyle::Broadleaf;
};

// A named place: where it is (on the ground) and which way it faces.
struct Anchor {
    engine::Vector3 position;
    float heading = 0;
};

struct LandscapeLayout {
    std::string name;
    uint64_t seed = 0;
    HeightField terrain;      // absolute world heights
    float terrainSink = 0.2f; // ground under runways and the spot lies this far below them
    std::vector<Runway> runways;
    std::vector<WaterBody> water;
    std::vector<Building> buildings;
    std::vector<Tree> trees;
    engine::Vector3 fireSite;
    engine::Vector3 spot; // middle of the landing spot, on its surface
    float spotSize = 40;
    LandscapeLook look;
    std::vector<std::pair<std::string, Anchor>> anchors;

    // Height of the bare terrain at (x, z).
    float terrainHeight(float x, float z) const { return terrain.heightAt(x, z); }
    // Height of whatever a falling object would land on first: terrain, a runway, the spot
    // or a water surface (buildings and trees not counted).
    float groundHeight(float x, float z) const;
    // The water body whose surface covers (x, z), if any.
    const WaterBody* waterAt(float x, float z) const;
    // A named anchor: "center", "town", "lake", "fire", "spot", "runway0" (= its start),
    // "runway0.start", "runway0.mid", "runway0.end", and the landscape's own extra ones.
    std::optional<Anchor> anchor(std::string_view name) const;
    const Runway* runway(int index) const {
        return index >= 0 && index < static_cast<int>(runways.size()) ? &runways[index] : nullptr;
    }
};

} // namespace content
