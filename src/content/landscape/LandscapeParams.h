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

// The shaping numbers every landscape shares unless it says otherwise: how ragged coasts and
// ridges are, how far level ground blends back into the hills, how towns and groves are laid
// out. Lengths in metres.
struct ReliefShaping {
    float edgeWobble = 150, edgeWobbleScale = 400;     // how ragged a rim of mountains is
    float valleyWobble = 120, valleyWobbleScale = 500; // and the sides of a valley
    float valleyFalloff = 600;                         // from the valley floor to the full ridges
    float coastWobble = 140, coastWobbleScale = 520;
    float islandWobble = 160, islandWobbleScale = 480;
    float beachHeight = 1.5f; // above the water
};

struct LakeShaping {
    float levelBelowGround = 1; // water level under the ground at the lake's middle
    float planeMargin = 60;     // the square water plane reaches this far past the radius
    float shoreWobble = 40, shoreWobbleScale = 150;
    float shoreSlope = 0.18f;    // ground rise per metre outside the bowl
    float seaPlaneExtent = 5.0f; // the sea plane's half side, in map sides: on to the horizon
    float southSeaInland = 300;  // how far past the coast a south sea plane ends
};

struct GroundShaping {
    float townAboveWater = 3, townSkirt = 180, townStrength = 0.9f;
    float fireRadius = 45, fireAboveWater = 2, fireSkirt = 80;
    float spotMargin = 10, spotAboveWater = 2, spotSkirt = 90;
    float runwayAboveWater = 4, runwayShoulder = 30, runwaySkirt = 160;
};

struct TownShaping {
    float cityLot = 46, adobeLot = 30, villageLot = 34;
    int avenueEvery = 4;                              // city rows and columns left for avenues
    float minFootprint = 0.45f, maxFootprint = 0.75f; // of a lot
    float runwayClearance = 70, approachClearance = 450;
    float towerAbove = 30; // city buildings taller than this are towers
};

struct TreeShaping {
    int groves = 6;
    float groveShare = 0.65f; // of the trees, the rest scattered
    float groveRadius = 260;
    float minHeight = 7, maxHeight = 15;
    float runwayClearance = 45, approachClearance = 250;
    float townMargin = 20;
    float maxSlope = 9; // height difference across 12 m, both ways summed
};

// Things buildings and trees keep away from.
struct ClearanceShaping {
    float spot = 40, fire = 35, waterAbove = 1.5f;
};

struct LandscapeShaping {
    ReliefShaping relief;
    LakeShaping lakes;
    GroundShaping ground;
    TownShaping towns;
    TreeShaping trees;
    ClearanceShaping clear;
    float seaAnchorOffset = 250; // the "sea" anchor lies this far out past the coast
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
    LandscapeShaping shaping;
};

} // namespace content
