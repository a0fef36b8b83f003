// The landscapes: each builds as a scene by name, its runways, spot, water and ground are
// solid where the layout says (ray casts), it keeps to the triangle budget, and it comes out
// the same from the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/landscape/LandscapeCatalog.h"
#include "content/landscape/LandscapeGenerator.h"
#include "content/landscape/LandscapeInfo.h"
#include "content/landscape/LandscapeScenes.h"
#include "content/landscape/TerrainGeometry.h"
#include "content/props/PropRenderer.h"
#include "engine/anim/SplinePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "game/missions/Level.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

// The ray starts at height 2000 and reaches down to -2000. It reports whatever it meets first, so
// a roof or tree can hide the ground, and callers check the name or tag of what was hit.
bool castDown(float x, float z, RaycastHit& hit) {
    return Physics::raycast({x, 2000.0f, z}, Vector3::down(), hit, 4000.0f);
}

// Loads the landscape named by the parameter on its own and runs one frame, with drawing left off.
// Tests that need the renderer switch it on themselves.
class LandscapeScene : public ::testing::TestWithParam<std::string> {
  protected:
    engine::Runtime rt;
    void SetUp() override {
        registerLandscapes(rt.scenes());
        rt.scenes().loadScene(GetParam());
        rt.advanceFrames(1);
    }
    const LandscapeLayout& layout() {
        LandscapeInfo* info = LandscapeInfo::current();
        // An ASSERT macro returns without a value, so it can't be used in a function that returns
        // the layout.
        EXPECT_NE(info, nullptr);
        return info->layout();
    }
};

TEST_P(LandscapeScene, RunwaysAreSolidAtTheirHeightAndTagged) {
    const LandscapeLayout& L = layout();
    ASSERT_GE(L.runways.size(), 1u);
    // Nine points for each runway: 30 in from both ends and the middle, each on the centreline and
    // at 40% of the width to either side. With a width of 40 the side points lie 16 out, still 4
    // inside the edge.
    for (const Runway& r : L.runways)
        for (float along : {30.0f, r.length() * 0.5f, r.length() - 30.0f})
            for (float lateral : {-r.width * 0.4f, 0.0f, r.width * 0.4f}) {
                Vector3 p = r.pointAt(along, lateral);
                RaycastHit hit;
                ASSERT_TRUE(castDown(p.x, p.z, hit)) << GetParam();
                EXPECT_NEAR(hit.point.y, r.height(), 0.02f) << GetParam() << " along " << along;
                ASSERT_NE(hit.gameObject, nullptr);
                EXPECT_EQ(hit.gameObject->tag(), "LandingRunWay");
                // The ray tests the collider and this tests the layout's own lookup. Both have to
                // give the runway's height, or code that asks the layout would disagree with what
                // an aircraft touches.
                EXPECT_NEAR(L.groundHeight(p.x, p.z), r.height(), 0.01f);
            }
}

TEST_P(LandscapeScene, GroundSpotAndWaterAreWhereTheLayoutSays) {
    const LandscapeLayout& L = layout();
    // Bare ground: the collider's surface is the layout's, triangle for triangle.
    int compared = 0;
    // The steps give 29 values of x and 32 of z, so 928 rays in all.
    for (float x = -1400; x <= 1400; x += 97)
        for (float z = -1400; z <= 1400; z += 89) {
            RaycastHit hit;
            // Rays that end on a runway, roof, tree or water say nothing about bare ground and are
            // left out of the count.
            if (!castDown(x, z, hit) || !hit.gameObject || hit.gameObject->name() != "Ground") continue;
            EXPECT_NEAR(hit.point.y, L.terrainHeight(x, z), 0.05f) << GetParam() << " at " << x << ", " << z;
            ++compared;
        }
    // Keeps the loop from passing because nearly every ray was skipped: more than 300 of the 928
    // must have met bare ground.
    EXPECT_GT(compared, 300) << GetParam();

    RaycastHit hit;
    ASSERT_TRUE(castDown(L.spot.x + 3, L.spot.z - 3, hit));
    ASSERT_NE(hit.gameObject, nullptr);
    EXPECT_EQ(hit.gameObject->name(), "Spot");
    EXPECT_NEAR(hit.point.y, L.spot.y, 0.02f);

    // The body's anchor gives the point to test, so each anchor named by a water body must exist
    // and have open water directly below it.
    for (const WaterBody& w : L.water) {
        auto a = L.anchor(w.anchor);
        ASSERT_TRUE(a.has_value()) << w.anchor;
        ASSERT_TRUE(castDown(a->position.x, a->position.z, hit));
        ASSERT_NE(hit.gameObject, nullptr);
        EXPECT_EQ(hit.gameObject->tag(), "WaterSurface") << GetParam();
        EXPECT_EQ(hit.gameObject->layer(), 4);
        EXPECT_NEAR(hit.point.y, w.level, 0.02f);
    }
}

TEST_P(LandscapeScene, AnchorsAreOnTheGroundInsideTheMap) {
    const LandscapeLayout& L = layout();
    // The names come from the parameters and the positions from the generated layout, so a name
    // that is promised but never placed fails here.
    for (const std::string& name : LandscapeGenerator::anchorNames(*LandscapeCatalog::find(GetParam()))) {
        auto a = L.anchor(name);
        ASSERT_TRUE(a.has_value()) << GetParam() << ": " << name;
        if (name == "sea") continue; // out on the water, past the coast
        EXPECT_LE(std::fabs(a->position.x), 1500.0f) << name;
        EXPECT_LE(std::fabs(a->position.z), 1500.0f) << name;
        EXPECT_NEAR(a->position.y, L.groundHeight(a->position.x, a->position.z), 0.5f)
            << GetParam() << ": " << name;
    }
    // The places tasks happen at stand on dry land.
    for (const char* dry : {"town", "fire", "spot", "runway0.mid"}) {
        // The optional is read directly, so these four names must be anchors in every landscape.
        Vector3 p = L.anchor(dry)->position;
        EXPECT_EQ(L.waterAt(p.x, p.z), nullptr) << GetParam() << ": " << dry;
    }
}

TEST_P(LandscapeScene, ObstaclesFireSiteAndLandingPathArePresent) {
    const LandscapeLayout& L = layout();
    auto hurdles = GameObject::findGameObjectsWithTag("Hurdles");
    // One tagged object for each building and each tree. Giving the tag to anything else in the
    // scene, or splitting a tree into two tagged objects, breaks this sum.
    EXPECT_EQ(hurdles.size(), L.buildings.size() + L.trees.size());
    EXPECT_GT(L.buildings.size(), 10u) << GetParam();
    for (GameObject* h : hurdles) {
        auto* c = h->getComponent<engine::Collider>();
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->isTrigger());
    }
    GameObject* fire = GameObject::find("FireSite");
    ASSERT_NE(fire, nullptr);
    EXPECT_GE(fire->getComponentsInChildren<engine::ParticleSystem>().size(), 2u);
    EXPECT_LT(Vector3::distance(fire->transform().position(), L.fireSite), 0.01f);

    // The landscape itself has to supply the Level with its path and camera point. These checks
    // stop the test before the path is dereferenced below.
    ASSERT_TRUE(Level::instance);
    ASSERT_TRUE(Level::instance->path);
    ASSERT_TRUE(Level::instance->pointcam);
    const engine::SplinePath& path = *Level::instance->path;
    // The point at the path's full length is its last one. It must lie within the first runway's
    // outline and within half a unit of its surface, so runway 0 is the one that is landed on.
    Vector3 end = path.pointAtDistance(path.length());
    EXPECT_TRUE(L.runways[0].contains(end.x, end.z)) << GetParam();
    EXPECT_NEAR(end.y, L.runways[0].height(), 0.5f);
}

TEST_P(LandscapeScene, KeepsToTheTriangleBudget) {
    GameObject* root = GameObject::find(GetParam());
    ASSERT_NE(root, nullptr);
    // Counts everything below the root, with the ground at full detail whatever is being drawn.
    // The lower bound catches a landscape that has lost most of its content.
    int tris = PropRenderer::triangleCount(*root);
    EXPECT_LE(tris, 40000) << GetParam();
    EXPECT_GE(tris, 10000) << GetParam();
}

// Hangs a camera 80 above the first runway, draws one frame and compares the detail level chosen
// for each ground chunk with its full mesh.
TEST_P(LandscapeScene, FarGroundIsDrawnCoarserThanTheGroundBelowTheCamera) {
    const LandscapeLayout& L = layout();
    const HeightField& hf = L.terrain;
    GameObject* terrain = GameObject::find("Terrain");
    ASSERT_NE(terrain, nullptr);
    const int full = PropRenderer::triangleCount(*terrain); // the skirt and every chunk at full detail
    // Above the middle of the first runway, on dry land.
    const Vector3 below = L.runways[0].pointAt(L.runways[0].length() * 0.5f);
    // With the others disabled, the Eye created next is the only enabled camera, so detail is
    // chosen for its position.
    for (engine::Camera* c : engine::Camera::allCameras())
        c->enabled = false; // the landscape's own preview camera
    GameObject& eye = GameObject::create("Eye");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    eye.transform().setPosition(below + Vector3{0, 80, 0});
    rt.subsystem<engine::RenderSystem>();
    // The frame run in SetUp drew nothing; the detail levels read below come from the one frame
    // drawn after this.
    rt.setRendering(true);
    rt.advanceFrames(1);
    const float side = hf.cellX() * TerrainGeometry::kChunkCells;
    const int n = TerrainGeometry::chunksPerSide(hf);
    // Distance from the terrain's corner divided by a chunk's side, cut to a whole number: with a
    // side of 250, a point 1600 in lies in chunk 6. The side is taken from the x cells for both
    // axes, so this relies on square cells.
    const int cx = static_cast<int>((below.x - hf.originX()) / side),
              cz = static_cast<int>((below.z - hf.originZ()) / side);
    int coarse = 0, drawn = 0, fullChunks = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // The x index comes first in the name; the scene's chunk names must keep this form and
            // order.
            GameObject* chunk = GameObject::find("Chunk " + std::to_string(i) + " " + std::to_string(j));
            ASSERT_NE(chunk, nullptr);
            auto* lod = chunk->getComponent<engine::LodGroup>();
            if (!lod) continue; // under the sea
            if (i == cx && j == cz) {
                EXPECT_EQ(lod->currentLevel(), 0) << GetParam();
            }
            // Level 0 is full detail and higher levels are coarser. A negative level means the
            // chunk isn't drawn: it adds nothing to the drawn total but still counts in the full
            // one.
            coarse += lod->currentLevel() > 0;
            fullChunks += static_cast<int>(lod->levels()[0].mesh->triangleCount());
            if (lod->currentLevel() >= 0)
                drawn +=
                    static_cast<int>(chunk->getComponent<engine::MeshRenderer>()->mesh()->triangleCount());
        }
    EXPECT_GT(coarse, 0) << GetParam();
    // Whole-number form of 95%: with 20000 triangles at full detail, fewer than 19000 may be
    // drawn.
    EXPECT_LT(drawn, fullChunks * 19 / 20) << GetParam();
    EXPECT_EQ(PropRenderer::triangleCount(*terrain), full) << "the budget counts the full detail";
}

// Loaded without drawing, the landscape makes none of its ground's meshes; drawn, a chunk's
// mesh is exactly the one the geometry gives for it.
TEST_P(LandscapeScene, GroundMeshesWaitForTheirFirstDrawAndThenMatchTheGeometry) {
    const LandscapeLayout& L = layout();
    const int n = TerrainGeometry::chunksPerSide(L.terrain);
    int checked = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            GameObject* chunk = GameObject::find("Chunk " + std::to_string(i) + " " + std::to_string(j));
            ASSERT_NE(chunk, nullptr);
            auto* lod = chunk->getComponent<engine::LodGroup>();
            if (!lod) {
                EXPECT_TRUE(TerrainGeometry::chunk(L, i, j).empty())
                    << "only chunks under the sea go undrawn";
                continue;
            }
            // Checked for each chunk before the realize call below, which builds only the one mesh
            // it is called on, so later chunks are still untouched when their turn comes.
            for (const engine::LodGroup::Level& level : lod->levels())
                EXPECT_FALSE(level.mesh && level.mesh->realized()) << GetParam();
            // Rebuilds only the chunks on every fifth diagonal, such as (0,0), (1,4) and (5,0).
            if ((i + j) % 5 != 0) continue;
            const engine::Mesh& drawn = *lod->levels()[1].mesh;
            // The same index must pick the same detail in this table and in the LOD group, since
            // step and error limit both shape the mesh.
            const TerrainGeometry::Detail detail = TerrainGeometry::details(L.look)[1];
            const MeshData made = TerrainGeometry::chunk(L, i, j, detail.step, detail.maxError);
            // Builds the vertices, colours and indices on demand; until then there is nothing to
            // compare.
            drawn.realize();
            EXPECT_EQ(drawn.vertices.size(), made.vertices.size());
            EXPECT_EQ(drawn.indices, made.indices);
            // Exact equality without tolerance, so the scene must build its mesh from the same
            // inputs as the direct call.
            EXPECT_TRUE(drawn.colors == made.colors && drawn.vertices == made.vertices) << i << " " << j;
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

TEST_P(LandscapeScene, OpenedAloneItSetsItsOwnSky) {
    EXPECT_EQ(engine::RenderSettings::skybox()->skyKind(), LandscapeCatalog::find(GetParam())->look.sky);
}

INSTANTIATE_TEST_SUITE_P(All, LandscapeScene, ::testing::ValuesIn(LandscapeCatalog::names()),
                         [](const auto& p) { return p.param; });

TEST(LandscapeScenes, LoadAdditivelyByNameAndLeaveTheSkyToTheLevelScene) {
    engine::Runtime rt;
    registerLandscapes(rt.scenes());
    // A small level scene with a storm sky of its own, to show whether a landscape loaded on top
    // changes it.
    rt.scenes().registerScene(2, "level", [](engine::Scene&) {
        GameObject::create("manager object");
        engine::RenderSettings::setSkybox(engine::Material::sky(engine::SkyKind::Storm));
    });
    rt.scenes().loadScene(2);
    auto op = rt.scenes().loadSceneAsync("mountains", engine::LoadSceneMode::Additive);
    // The load is asynchronous and finishes while frames advance, so it gets three before isDone
    // is read.
    rt.advanceFrames(3);
    ASSERT_TRUE(op->isDone);
    // An additive load must leave the level as the active scene; the sky and preview camera checks
    // below follow from the landscape not being opened alone.
    EXPECT_EQ(rt.scenes().activeScene().name, "level");
    ASSERT_NE(LandscapeInfo::current(), nullptr);
    EXPECT_EQ(LandscapeInfo::current()->layout().name, "mountains");
    EXPECT_NE(GameObject::findWithTag("LandingRunWay"), nullptr);
    EXPECT_EQ(engine::RenderSettings::skybox()->skyKind(), engine::SkyKind::Storm);
    EXPECT_EQ(GameObject::find("Preview Camera"), nullptr);
}

TEST(LandscapeGenerator, SameSeedSameLandscapeOtherSeedAnother) {
    // A copy of the catalogue entry, so raising the seed further down doesn't alter the catalogue
    // for other tests.
    LandscapeParams p = *LandscapeCatalog::find("coast");
    LandscapeLayout a = LandscapeGenerator::generate(p), b = LandscapeGenerator::generate(p);
    EXPECT_EQ(a.terrain.heights(), b.terrain.heights());
    ASSERT_EQ(a.trees.size(), b.trees.size());
    // The sizes are asserted equal first, which keeps the index valid in both lists.
    for (size_t i = 0; i < a.trees.size(); ++i)
        EXPECT_EQ(a.trees[i].base, b.trees[i].base);
    ASSERT_EQ(a.buildings.size(), b.buildings.size());
    for (size_t i = 0; i < a.buildings.size(); ++i)
        EXPECT_EQ(a.buildings[i].size, b.buildings[i].size);

    // Only the seed changes, so any difference in the heights comes from it.
    p.seed += 1;
    LandscapeLayout c = LandscapeGenerator::generate(p);
    EXPECT_NE(a.terrain.heights(), c.terrain.heights());
    // The designed parts stay where the parameters put them.
    EXPECT_EQ(c.runways[0].mid().x, a.runways[0].mid().x);
    EXPECT_EQ(c.runways[0].mid().z, a.runways[0].mid().z);
}

} // namespace
} // namespace content
