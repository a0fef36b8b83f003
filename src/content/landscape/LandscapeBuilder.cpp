#include "content/landscape/LandscapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "content/landscape/LandscapeInfo.h"
#include "content/landscape/LandscapeLife.h"
#include "content/landscape/TerrainGeometry.h"
#include "content/props/BuildingGeometry.h"
#include "content/props/FireSiteBuilder.h"
#include "content/props/FlatMeshBuilder.h"
#include "content/props/MarkerGeometry.h"
#include "content/props/PropRenderer.h"
#include "content/props/RunwayGeometry.h"
#include "content/props/SunBuilder.h"
#include "content/props/TreeGeometry.h"
#include "engine/anim/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "game/missions/Level.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kSkirtReach = 12000.0f; // well past the farthest camera clip

constexpr float kForever = 1e9f;
// The horizon skirt is cut into one wedge per side of the map, so the side behind the camera
// is skipped.
constexpr int kSkirtWedges = 4;

// Splits a mesh's triangles into groups by the wedge around (cx, cz) their centre lies in; the
// first wedge is centred on +x.
std::vector<MeshData> wedges(const MeshData& m, float cx, float cz, int n) {
    std::vector<MeshData> out(static_cast<size_t>(n));
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vector3 c =
            (m.vertices[m.indices[t]] + m.vertices[m.indices[t + 1]] + m.vertices[m.indices[t + 2]]) / 3.0f;
        float a = std::atan2(c.z - cz, c.x - cx) / (2.0f * engine::Mathf::PI) + 0.5f;
        MeshData& w =
            out[static_cast<size_t>(std::clamp(static_cast<int>(a * static_cast<float>(n)), 0, n - 1))];
        for (size_t k = 0; k < 3; ++k) {
            uint32_t i = m.indices[t + k];
            w.indices.push_back(static_cast<uint32_t>(w.vertices.size()));
            w.vertices.push_back(m.vertices[i]);
            if (!m.normals.empty()) w.normals.push_back(m.normals[i]);
            if (!m.colors.empty()) w.colors.push_back(m.colors[i]);
        }
    }
    return out;
}

// The meshes only a picture needs are made when first drawn (PropRenderer::attachDeferred):
// they keep the layout they are made from.
using Layout = std::shared_ptr<const LandscapeLayout>;

void buildTerrain(GameObject& root, const Layout& layout) {
    const LandscapeLayout& L = *layout;
    GameObject& terrain = GameObject::create("Terrain", &root);
    const HeightField& hf = L.terrain;
    float lo = hf.minHeight(), hi = hf.maxHeight();
    std::vector<float> heights(hf.heights());
    for (float& h : heights)
        h -= lo;
    GameObject& ground = GameObject::create("Ground", &terrain);
    ground.transform().setPosition({hf.originX(), lo, hf.originZ()});
    ground.addComponent<engine::TerrainCollider>().setHeights(
        hf.samplesX(), hf.samplesZ(), std::move(heights), {hf.sizeX(), std::max(1.0f, hi - lo), hf.sizeZ()});
    // Past the map's edge the ground runs on to the horizon, as solid as the rest.
    GameObject& skirt = GameObject::create("Skirt", &terrain);
    MeshData solid = TerrainGeometry::skirt(L, kSkirtReach, true);
    skirt.addComponent<engine::MeshCollider>().setMesh(std::move(solid.vertices), std::move(solid.indices));
    // The drawn skirt is made once, when the first of its wedges is drawn.
    auto parts = std::make_shared<std::vector<MeshData>>();
    auto wedge = [layout, parts](size_t i) {
        if (parts->empty()) {
            const HeightField& f = layout->terrain;
            *parts = wedges(TerrainGeometry::skirt(*layout, kSkirtReach, false),
                            f.originX() + f.sizeX() * 0.5f, f.originZ() + f.sizeZ() * 0.5f, kSkirtWedges);
        }
        return std::move((*parts)[i]);
    };
    for (size_t i = 0; i < kSkirtWedges; ++i)
        PropRenderer::attachDeferred(GameObject::create("Skirt " + std::to_string(i), &skirt),
                                     [wedge, i] { return wedge(i); });
    int n = TerrainGeometry::chunksPerSide(hf);
    for (int cz = 0; cz < n; ++cz)
        for (int cx = 0; cx < n; ++cx) {
            GameObject& chunk =
                GameObject::create("Chunk " + std::to_string(cx) + " " + std::to_string(cz), &terrain);
            // A chunk wholly under water draws nothing at any distance.
            if (!TerrainGeometry::chunkHasGround(L, cx, cz)) continue;
            // Each coarser level from its distance on, its squares split where the ground is
            // too rough for that distance, so a craggy chunk is not held at full detail all
            // over for the sake of a few cliffs.
            const std::vector<TerrainGeometry::Detail> details = TerrainGeometry::details(L.look);
            std::vector<PropRenderer::DeferredLevel> levels;
            for (size_t k = 0; k < details.size(); ++k) {
                const TerrainGeometry::Detail d = details[k];
                if (k > 0) levels[k - 1].until = d.from;
                levels.push_back({[layout, cx, cz, d] {
                                      return TerrainGeometry::chunk(*layout, cx, cz, d.step, d.maxError);
                                  },
                                  kForever});
            }
            PropRenderer::attachDeferredLevels(chunk, std::move(levels));
        }
}

void buildRunways(GameObject& root, const LandscapeLayout& L) {
    GameObject& runways = GameObject::create("Runways", &root);
    for (size_t i = 0; i < L.runways.size(); ++i) {
        const Runway& r = L.runways[i];
        GameObject& rw = GameObject::create("Runway" + std::to_string(i), &runways);
        rw.setTag(tags::LandingRunWay);
        rw.transform().setPosition(r.start);
        rw.transform().setRotation(r.rotation());
        MeshData slab = RunwayGeometry::collider(r);
        rw.addComponent<engine::MeshCollider>().setMesh(std::move(slab.vertices), std::move(slab.indices));
        PropRenderer::attach(rw, RunwayGeometry::surface(r, L.look.palette));
        PropRenderer::attach(GameObject::create("Edges", &rw), RunwayGeometry::edges(r, L.look.palette));
        if (L.look.nightLights)
            PropRenderer::attach(GameObject::create("Lights", &rw), RunwayGeometry::lights(r),
                                 Surface::Unlit);
    }
}

// The drawn water leaves out the squares of this many height cells a side where the ground
// stands above it everywhere: hidden under the ground there, it would still cost a software
// rasteriser every pixel it covers (a sea spans the whole map, most of it under land). A
// multiple of the coarsest ground step, so no coarse ground triangle dips across a square.
constexpr int kWaterSquareCells = 8;
// How far above the water the ground of a square left out stands at least.
constexpr float kDryAbove = 2.0f;

// The water body's drawn surface, in its own frame (y = 0 the water level): its rectangle
// less the map squares whose every height sample stands above the water.
MeshData waterSurface(const LandscapeLayout& L, const WaterBody& w) {
    const HeightField& hf = L.terrain;
    FlatMeshBuilder b;
    b.setColor(L.look.palette.water);
    auto rect = [&](float x0, float z0, float x1, float z1) {
        x0 = std::max(x0, w.minX), z0 = std::max(z0, w.minZ);
        x1 = std::min(x1, w.maxX), z1 = std::min(z1, w.maxZ);
        if (x0 < x1 && z0 < z1) b.flatRect(x0, z0, x1, z1, 0.0f);
    };
    const float mx0 = hf.originX(), mz0 = hf.originZ();
    const float mx1 = mx0 + hf.sizeX(), mz1 = mz0 + hf.sizeZ();
    // Outside the map: the strips below and above it, then left and right of it.
    rect(w.minX, w.minZ, w.maxX, mz0);
    rect(w.minX, mz1, w.maxX, w.maxZ);
    rect(w.minX, mz0, mx0, mz1);
    rect(mx1, mz0, w.maxX, mz1);
    // Inside: the squares with any ground near or under the water, joined along x.
    const int cellsX = hf.samplesX() - 1, cellsZ = hf.samplesZ() - 1;
    auto wet = [&](int i0, int j0) {
        const int i1 = std::min(i0 + kWaterSquareCells, cellsX),
                  j1 = std::min(j0 + kWaterSquareCells, cellsZ);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                if (hf.at(i, j) < w.level + kDryAbove) return true;
        return false;
    };
    for (int j0 = 0; j0 < cellsZ; j0 += kWaterSquareCells) {
        const float z0 = hf.sampleZ(j0), z1 = hf.sampleZ(std::min(j0 + kWaterSquareCells, cellsZ));
        int run = -1; // first cell of the run of wet squares being joined
        for (int i0 = 0; i0 <= cellsX; i0 += kWaterSquareCells) {
            const bool inside = i0 < cellsX;
            if (inside && wet(i0, j0)) {
                if (run < 0) run = i0;
                continue;
            }
            if (run >= 0) rect(hf.sampleX(run), z0, hf.sampleX(std::min(i0, cellsX)), z1);
            run = -1;
        }
    }
    return b.take();
}

void buildWater(GameObject& root, const Layout& layout) {
    const LandscapeLayout& L = *layout;
    if (L.water.empty()) return;
    GameObject& water = GameObject::create("Water", &root);
    for (size_t k = 0; k < L.water.size(); ++k) {
        const WaterBody& w = L.water[k];
        GameObject& surface = GameObject::create(w.anchor, &water);
        surface.setTag(LandscapeBuilder::kWaterTag);
        surface.setLayer(LandscapeBuilder::kWaterLayer);
        surface.transform().setPosition({0, w.level, 0});
        FlatMeshBuilder b;
        b.flatRect(w.minX, w.minZ, w.maxX, w.maxZ, 0.0f);
        MeshData quad = b.take();
        surface.addComponent<engine::MeshCollider>().setMesh(quad.vertices, quad.indices);
        PropRenderer::attachDeferred(
            surface, [layout, k] { return waterSurface(*layout, layout->water[k]); }, Surface::Water);
    }
}

// Buildings go in blocks of this many terrain chunks a side: a town is a few draws, and one
// out of view is skipped.
constexpr int kBuildingBlockChunks = 2;
// Lit by day, a window strip is under a pixel wide past this and is left out; the lit windows
// of a night town are drawn as far as the town is.
constexpr float kDayWindows = 1200.0f;

void buildBuildings(GameObject& root, const Layout& layout) {
    const LandscapeLayout& L = *layout;
    if (L.buildings.empty()) return;
    GameObject& all = GameObject::create("Buildings", &root);
    const HeightField& hf = L.terrain;
    const float block = hf.cellX() * TerrainGeometry::kChunkCells * kBuildingBlockChunks;
    // Each block's buildings, in the layout's order.
    std::map<std::pair<int, int>, std::vector<size_t>> blocks;
    for (size_t i = 0; i < L.buildings.size(); ++i) {
        const Building& b = L.buildings[i];
        blocks[{static_cast<int>(std::floor((b.base.x - hf.originX()) / block)),
                static_cast<int>(std::floor((b.base.z - hf.originZ()) / block))}]
            .push_back(i);
        GameObject& obstacle = GameObject::create("Building " + std::to_string(i), &all);
        obstacle.setTag(tags::Hurdles);
        obstacle.transform().setPosition(b.base);
        obstacle.transform().setRotation(Quaternion::euler(0, b.yaw, 0));
        auto& box = obstacle.addComponent<engine::BoxCollider>();
        box.setSize(b.size);
        box.setCenter({0, b.size.y * 0.5f, 0});
    }
    for (auto& [key, members] : blocks) {
        const std::string name = std::to_string(key.first) + " " + std::to_string(key.second);
        auto ids = std::make_shared<const std::vector<size_t>>(std::move(members));
        GameObject& town = GameObject::create("Block " + name, &all);
        PropRenderer::attachDeferred(town, [layout, ids] {
            FlatMeshBuilder body;
            for (size_t i : *ids)
                BuildingGeometry::addBody(body, layout->buildings[i]);
            return body.take();
        });
        GameObject& windows = GameObject::create("Windows " + name, &town);
        PropRenderer::MeshMaker lit = [layout, ids] {
            FlatMeshBuilder w;
            for (size_t i : *ids)
                BuildingGeometry::addWindows(w, layout->buildings[i], layout->look.palette.glass);
            return w.take();
        };
        if (L.look.nightLights)
            PropRenderer::attachDeferred(windows, std::move(lit), Surface::Unlit);
        else
            PropRenderer::attachDeferredLevels(windows, {{std::move(lit), kDayWindows}, {nullptr, kForever}});
    }
}

// Past this the groves are drawn with the lighter trees: a tree is a dozen pixels tall there.
constexpr float kNearTrees = 600.0f;
// A grove holds the trees of this many terrain chunks a side: fewer, fuller draws.
constexpr int kGroveChunks = 2;

void buildTrees(GameObject& root, const Layout& layout) {
    const LandscapeLayout& L = *layout;
    if (L.trees.empty()) return;
    GameObject& all = GameObject::create("Trees", &root);
    // One mesh per few terrain chunks, so groves out of view are skipped together.
    const HeightField& hf = L.terrain;
    const float chunk = hf.cellX() * TerrainGeometry::kChunkCells * kGroveChunks;
    const int last = (TerrainGeometry::chunksPerSide(hf) - 1) / kGroveChunks;
    // Each grove's trees, in the layout's order.
    std::map<std::pair<int, int>, std::vector<size_t>> groves;
    for (size_t i = 0; i < L.trees.size(); ++i) {
        const Tree& t = L.trees[i];
        int cx = std::clamp(static_cast<int>((t.base.x - hf.originX()) / chunk), 0, last);
        int cz = std::clamp(static_cast<int>((t.base.z - hf.originZ()) / chunk), 0, last);
        groves[{cx, cz}].push_back(i);
        GameObject& obstacle = GameObject::create("Tree " + std::to_string(i), &all);
        obstacle.setTag(tags::Hurdles);
        obstacle.transform().setPosition(t.base);
        auto& box = obstacle.addComponent<engine::BoxCollider>();
        box.setSize({t.radius * 1.6f, t.height, t.radius * 1.6f});
        box.setCenter({0, t.height * 0.5f, 0});
    }
    for (auto& [key, members] : groves) {
        auto ids = std::make_shared<const std::vector<size_t>>(std::move(members));
        PropRenderer::attachDeferredLevels(
            GameObject::create("Grove " + std::to_string(key.first) + " " + std::to_string(key.second), &all),
            {{[layout, ids] {
                  FlatMeshBuilder near;
                  for (size_t i : *ids)
                      TreeGeometry::add(near, layout->trees[i], layout->look.palette);
                  return near.take();
              },
              kNearTrees},
             {[layout, ids] {
                  FlatMeshBuilder far;
                  for (size_t i : *ids)
                      TreeGeometry::addFar(far, layout->trees[i], layout->look.palette);
                  return far.take();
              },
              kForever}});
    }
}

void buildSpot(GameObject& root, const LandscapeLayout& L) {
    GameObject& spot = GameObject::create(objectnames::Spot, &root);
    spot.transform().setPosition(L.spot);
    PropRenderer::attach(spot,
                         MarkerGeometry::spotPad(L.spotSize, {0.80f, 0.80f, 0.78f}, {0.95f, 0.55f, 0.10f}));
    auto& box = spot.addComponent<engine::BoxCollider>();
    box.setSize({L.spotSize, 1.0f, L.spotSize});
    box.setCenter({0, -0.5f, 0});
}

// The scene's automatic-landing path onto runway 0 and the camera point beside it.
void buildLandingApproach(GameObject& root, const LandscapeLayout& L) {
    GameObject& holder = GameObject::create("Level", &root);
    Level& level = holder.addComponent<Level>();
    GameObject& pathObj = GameObject::create("LandingPath", &holder);
    auto& path = pathObj.addComponent<engine::SplinePath>();
    GameObject& cam = GameObject::create("pointcam", &holder);
    if (const Runway* r = L.runway(0)) {
        std::vector<Vector3> points;
        for (auto [along, up] : {std::pair{-1500.0f, 150.0f},
                                 {-800.0f, 80.0f},
                                 {-250.0f, 25.0f},
                                 {150.0f, 2.0f},
                                 {500.0f, 0.0f}})
            points.push_back(r->pointAt(along) + Vector3{0, up, 0});
        path.setPoints(points);
        cam.transform().setPosition(r->pointAt(250.0f, r->width * 0.5f + 45.0f) + Vector3{0, 25, 0});
    }
    level.path = engine::Ref<engine::SplinePath>(&path);
    level.pointcam = cam.ref();
}

} // namespace

GameObject& LandscapeBuilder::build(std::shared_ptr<const LandscapeLayout> layout) {
    const LandscapeLayout& L = *layout;
    GameObject& root = GameObject::create(L.name);
    root.addComponent<LandscapeInfo>(layout);
    buildTerrain(root, layout);
    buildRunways(root, L);
    buildWater(root, layout);
    buildBuildings(root, layout);
    buildTrees(root, layout);
    buildSpot(root, L);
    FireSiteBuilder::build(root, L);
    SunBuilder::build(root, L.look);
    buildLandingApproach(root, L);
    LandscapeLife::build(root, L);
    return root;
}

} // namespace content
