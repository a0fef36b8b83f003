/*
 * Builds the parameter records of five landscapes, one function each, and answers lookups by name
 * over them. The records are made once, on the first call of all(), and the other queries walk
 * that same list. Fields that a function leaves alone keep the defaults of LandscapeParams. The
 * values are only inputs: LandscapeGenerator turns them into terrain, water, runways, buildings
 * and anchors. The order of the list matters as well as its content, since a landscape's scene
 * number comes from its position.
 */
#include "content/landscape/LandscapeCatalog.h"

namespace content {

namespace {

using engine::Color;

LandscapeParams coast() {
    LandscapeParams p;
    p.name = "coast";
    p.seed = 1101;
    p.baseHeight = 18;
    p.hillHeight = 55;
    p.hillScale = 650;
    p.mountains = MountainLayout::Edges;
    p.mountainHeight = 170;
    p.mountainInner = 1000;
    p.sea = SeaLayout::South;
    // The shore blend reaches coastWidth inland of this line, so the ground is back at its natural
    // height near z = -560 + 260 = -300, give or take the line's wobble. The runway's centre at z
    // = -210 lies just inland of that; the harbour at z = -520 lies on the strip between.
    p.coastZ = -560;
    p.coastWidth = 260;
    p.seaDepth = 25;
    p.runways = {{-200, -210, 80, 1100, 45}};
    p.towns = {{"town", -560, 320, 260, 45, TownStyle::Village, 6, 13}};
    p.fire = {"fire", 700, 620};
    p.spot = {"spot", -260, -260};
    p.extraAnchors = {{"harbour", -620, -520}, {"hill", 900, 950}};
    p.trees = 280;
    p.treeStyle = TreeStyle::Broadleaf;
    p.treeLine = 220;
    p.look.sky = SkyKind::Day;
    p.look.fogColor = {0.74f, 0.84f, 0.93f};
    p.look.fogDensity = 0.00030f;
    p.look.farClip = 3200;
    return p;
}

LandscapeParams mountains() {
    LandscapeParams p;
    p.name = "mountains";
    p.seed = 2202;
    p.baseHeight = 120;
    p.hillHeight = 60;
    p.hillScale = 600;
    p.mountains = MountainLayout::Valley;
    p.mountainHeight = 650;
    p.mountainScale = 800;
    // Same heading as the runway below, so the strip and its approach run parallel to the valley's
    // slopes instead of towards them.
    p.valleyHeading = 15;
    p.valleyHalfWidth = 380;
    p.runways = {{0, -300, 15, 1000, 40}};
    p.towns = {{"town", -250, -900, 160, 18, TownStyle::Village, 6, 11}};
    p.lakes = {{"lake", 250, 650, 200, 14}};
    p.fire = {"fire", 420, 1230};
    p.spot = {"spot", 150, 1150};
    p.extraAnchors = {{"pass", 430, 1320}, {"peak", -950, 100}};
    p.trees = 320;
    p.treeStyle = TreeStyle::Conifer;
    // Compared with absolute ground height, not height above baseHeight: from a base of 120, trees
    // can stand up to 400 higher.
    p.treeLine = 520;
    p.look.snowLine = 600;
    p.look.sky = SkyKind::Cloudy;
    p.look.fogColor = {0.66f, 0.70f, 0.76f};
    p.look.fogDensity = 0.00045f;
    p.look.ambient = {0.42f, 0.44f, 0.48f};
    p.look.sunIntensity = 0.9f;
    p.look.farClip = 3000;
    p.look.palette.lowland = {0.36f, 0.52f, 0.28f};
    p.look.palette.upland = {0.30f, 0.42f, 0.26f};
    p.look.palette.foliage = {0.14f, 0.34f, 0.20f};
    p.look.palette.roof = {0.36f, 0.24f, 0.20f};
    p.look.palette.water = {0.20f, 0.38f, 0.50f, 0.85f};
    return p;
}

LandscapeParams city() {
    LandscapeParams p;
    p.name = "city";
    p.seed = 3303;
    p.baseHeight = 10;
    p.hillHeight = 25;
    p.hillScale = 900;
    p.mountains = MountainLayout::Edges;
    p.mountainHeight = 120;
    p.mountainInner = 1150;
    // Order matters: the first entry becomes runway 0, the one whose approach the generator clears
    // of hills and the default landing path uses. Swapping the two would move both.
    p.runways = {{-200, -850, 90, 1200, 50}, {-950, -200, 20, 900, 40}};
    p.towns = {{"town", 250, 250, 430, 110, TownStyle::City, 12, 90}};
    p.lakes = {{"lake", 720, -680, 250, 10}};
    p.fire = {"fire", -700, 700};
    p.spot = {"spot", -300, 700};
    p.spotSize = 36;
    p.extraAnchors = {{"park", -640, 620}, {"docks", 560, -600}};
    p.trees = 150;
    p.treeStyle = TreeStyle::Broadleaf;
    p.treeLine = 300;
    p.look.sky = SkyKind::Day;
    p.look.fogColor = {0.78f, 0.80f, 0.84f};
    p.look.fogDensity = 0.00040f;
    p.look.farClip = 3000;
    p.look.palette.wall = {0.78f, 0.78f, 0.80f};
    p.look.palette.roof = {0.42f, 0.44f, 0.48f};
    return p;
}

LandscapeParams desert() {
    LandscapeParams p;
    p.name = "desert";
    p.seed = 4404;
    p.baseHeight = 30;
    p.hillHeight = 20;
    p.hillScale = 380;
    p.hillOctaves = 3;
    p.mountains = MountainLayout::Edges;
    p.mountainHeight = 230;
    p.mountainInner = 1100;
    // Cuts the mountains into steps of 45, so 230 gives just over five of them. Only the mountain
    // part is stepped; the rolling hills are added underneath, so the tops are not perfectly
    // level.
    p.terraceStep = 45;
    p.runways = {{-250, 250, 135, 1000, 40}};
    p.towns = {{"town", -350, -520, 200, 35, TownStyle::Adobe, 4, 9}};
    p.lakes = {{"lake", -780, -150, 130, 6}};
    p.fire = {"fire", 650, 500};
    p.spot = {"spot", 450, 350};
    p.extraAnchors = {{"mesa", -1000, -900}};
    p.trees = 90;
    p.treeStyle = TreeStyle::Cactus;
    p.treeLine = 400;
    p.look.sky = SkyKind::Dusk;
    p.look.fogColor = {0.90f, 0.72f, 0.55f};
    p.look.fogDensity = 0.00035f;
    p.look.ambient = {0.55f, 0.45f, 0.38f};
    p.look.sunColor = {1.0f, 0.78f, 0.55f};
    p.look.sunEuler = {18.0f, 120.0f, 0.0f};
    p.look.farClip = 3200;
    p.look.palette.lowland = {0.86f, 0.72f, 0.48f};
    p.look.palette.upland = {0.80f, 0.62f, 0.40f};
    p.look.palette.rock = {0.66f, 0.42f, 0.30f};
    p.look.palette.shore = {0.55f, 0.60f, 0.35f};
    p.look.palette.foliage = {0.36f, 0.52f, 0.30f};
    p.look.palette.wall = {0.84f, 0.68f, 0.50f};
    p.look.palette.roof = {0.74f, 0.58f, 0.42f};
    return p;
}

LandscapeParams night() {
    LandscapeParams p;
    p.name = "night";
    p.seed = 5505;
    p.baseHeight = 15;
    p.hillHeight = 70;
    p.hillScale = 700;
    p.sea = SeaLayout::Island;
    // The shore blend takes up the outer coastWidth of this radius, so full height returns at
    // about 1050 - 220 = 830 from the middle. The lighthouse, 880 out, therefore stands on the
    // slope down to the beach.
    p.islandRadius = 1050;
    p.coastWidth = 220;
    p.seaDepth = 25;
    p.runways = {{0, -250, 60, 1100, 45}};
    p.towns = {{"town", -450, 350, 230, 40, TownStyle::Village, 6, 14}};
    p.fire = {"fire", 450, 450};
    p.spot = {"spot", -100, 650};
    p.extraAnchors = {{"lighthouse", 0, -880}, {"harbour", -780, 560}};
    p.trees = 220;
    p.treeStyle = TreeStyle::Palm;
    p.treeLine = 200;
    p.look.sky = SkyKind::Night;
    p.look.fogColor = {0.06f, 0.08f, 0.14f};
    p.look.fogDensity = 0.00050f;
    p.look.ambient = {0.16f, 0.18f, 0.26f};
    p.look.sunColor = {0.55f, 0.62f, 0.85f};
    p.look.sunIntensity = 0.45f;
    p.look.sunEuler = {40.0f, 200.0f, 0.0f};
    p.look.farClip = 2600;
    p.look.nightLights = true;
    p.look.palette.lowland = {0.20f, 0.30f, 0.20f};
    p.look.palette.upland = {0.18f, 0.26f, 0.20f};
    p.look.palette.shore = {0.45f, 0.42f, 0.34f};
    p.look.palette.water = {0.05f, 0.12f, 0.22f, 0.9f};
    p.look.palette.wall = {0.50f, 0.48f, 0.46f};
    p.look.palette.roof = {0.30f, 0.20f, 0.18f};
    p.look.palette.glass = {1.0f, 0.85f, 0.50f};
    return p;
}

} // namespace

// The list is a function-local static: built on first use, then kept for the rest of the program,
// so references and pointers into it stay valid. Insert new landscapes at the end, or the scene
// numbers of those after them shift.
const std::vector<LandscapeParams>& LandscapeCatalog::all() {
    static const std::vector<LandscapeParams> list{coast(), mountains(), city(), desert(), night()};
    return list;
}

// Linear search for an exact, case-sensitive match. The pointer refers to the shared list, so the
// caller must not free it, and must handle null for an unknown name.
const LandscapeParams* LandscapeCatalog::find(std::string_view name) {
    for (const LandscapeParams& p : all())
        if (p.name == name) return &p;
    return nullptr;
}

std::vector<std::string> LandscapeCatalog::names() {
    std::vector<std::string> out;
    for (const LandscapeParams& p : all())
        out.push_back(p.name);
    return out;
}

// Adds the list position to kFirstSceneNumber: "coast" is 100, "city" 102 and "night" 104. An
// unknown name gives -1, which no landscape can have.
int LandscapeCatalog::sceneNumber(std::string_view name) {
    const auto& list = all();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return kFirstSceneNumber + static_cast<int>(i);
    return -1;
}

} // namespace content
