#pragma once
// The few numbers a landscape is made from. Positions are world metres on the ground plane
// (x, z), the world origin being the middle of the map; heights come from the generator.
#include <cstdint>
#include <string>
#include <vector>

#include "content/landscape/LandscapeLook.h"

namespace content {

enum class MountainLayout {
    None,
    Edges,  // a rim of mountains around a lower middle
    Valley, // ridges on both sides of a valley along `valleyHeading` through `valleyX/Z`
};

enum class SeaLayout {
    None,
    South,  // land to the north of `coastZ`, sea to the south
    Island, // land within `islandRadius` of the middle, sea around it
};

enum class TownStyle { Village, City, Adobe };
enum class TreeStyle { Broadleaf, Conifer, Palm, Cactus };

struct RunwayParams {
    float x = 0, z = 0; // middle of the runway
    float heading = 0;  // degrees, 0 = +z, 90 = +x
    float length = 1000;
    float width = 40;
};

struct TownParams {
    std::string anchor = "town";
    float x = 0, z = 0;
    float radius = 250;
    int buildings = 40;
    TownStyle style = TownStyle::Village;
    float minHeight = 6, maxHeight = 14;
};

struct LakeParams {
    std::string anchor = "lake";
    float x = 0, z = 0;
    float radius = 220;
    float depth = 12;
};

struct PointParams {
    std::string anchor;
    float x = 0, z = 0;
};

struct LandscapeParams {
    std::string name;
    uint64_t seed = 1;
    float size = 3000; // side of the square map, metres
    int samples = 129; // height samples per side (collision and render grid)

    float baseHeight = 20;
    float hillHeight = 30;
    float hillScale = 700; // wavelength of the largest hills, metres
    int hillOctaves = 4;

    MountainLayout mountains = MountainLayout::None;
    float mountainHeight = 0;
    float mountainScale = 900;
    float mountainInner = 900; // Edges: radius where the rim starts to rise
    float valleyX = 0, valleyZ = 0, valleyHeading = 0, valleyHalfWidth = 350;
    float terraceStep = 0; // > 0 cuts the mountains into mesas with steps this tall

    SeaLayout sea = SeaLayout::None;
    float waterLevel = 0;
    float coastZ = -600, coastWidth = 250, seaDepth = 30;
    float islandRadius = 1100;

    std::vector<RunwayParams> runways;
    std::vector<TownParams> towns;
    std::vector<LakeParams> lakes;
    PointParams fire{"fire", 0, 0};
    PointParams spot{"spot", 0, 0};
    float spotSize = 40;
    std::vector<PointParams> extraAnchors; // other named places (a pass, a harbour, a peak)

    int trees = 250;
    TreeStyle treeStyle = TreeStyle::Broadleaf;
    float treeLine = 400; // no trees above this height

    LandscapeLook look;
};

} // namespace content
