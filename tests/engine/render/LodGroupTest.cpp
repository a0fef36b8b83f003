/*
 * Checks which mesh a level-of-detail group puts on its renderer for a given viewer distance. Most
 * steps call the selection directly with a viewer position, and the last test lets the render
 * system drive it from the main camera during drawn frames. The group remembers its level between
 * calls, so the order of the positions matters: near a switch the same distance can give either
 * level.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {

class LodGroupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The three boxes have the same shape but are separate objects, so comparing pointers
        // tells which level is drawn.
        for (auto& m : meshes)
            m = MeshGenerator::box(); // a 1 m box at the origin
        GameObject& go = GameObject::create("Prop");
        renderer = &go.addComponent<MeshRenderer>(meshes[0]);
        lod = &go.addComponent<LodGroup>();
        // Each number is the distance up to which its mesh is used; past 1000 nothing is drawn.
        lod->setLevels({{meshes[0], 100}, {meshes[1], 400}, {meshes[2], 1000}});
    }
    Runtime runtime;
    std::shared_ptr<Mesh> meshes[3];
    MeshRenderer* renderer = nullptr;
    LodGroup* lod = nullptr;
};

TEST_F(LodGroupTest, DrawsTheLevelOfTheDistanceAndNothingPastTheLast) {
    struct Case {
        float x; // the viewer's distance from the box's face, along x
        int level;
    };
    // Walking out and back in, far enough past each switch that the band around it is left.
    for (Case c : {Case{0, 0},
                   {50, 0},
                   {150, 1},
                   {390, 1},
                   {420, 2},
                   {999, 2},
                   {1100, -1},
                   {5000, -1},
                   {700, 2},
                   {90, 0},
                   {-300, 1}}) {
        // The box's face is at x = 0.5, so adding 0.5 makes c.x the distance to the face. For -300
        // the viewer is at -299.5, which is 299 from the opposite face and still level 1.
        lod->select({0.5f + c.x, 0, 0});
        EXPECT_EQ(lod->currentLevel(), c.level) << "at " << c.x;
        EXPECT_EQ(bool(renderer->enabled), c.level >= 0) << "at " << c.x;
        // Level -1 has no mesh and must not be used as an index.
        if (c.level >= 0) {
            EXPECT_EQ(renderer->mesh(), meshes[c.level]) << "at " << c.x;
        }
    }
}

TEST_F(LodGroupTest, KeepsItsLevelNearASwitchAndCountsAZoomedCameraNearer) {
    lod->select({100.5f, 0, 0});
    EXPECT_EQ(lod->currentLevel(), 0) << "at the switch the nearer level stays";
    lod->select({102.5f, 0, 0});
    EXPECT_EQ(lod->currentLevel(), 0) << "inside the band";
    // The viewer is 106 from the face, past the band around 100; at 102 the near level still held.
    // On the way back 98 holds the far level and 95 releases it.
    lod->select({106.5f, 0, 0});
    EXPECT_EQ(lod->currentLevel(), 1);
    lod->select({98.5f, 0, 0});
    EXPECT_EQ(lod->currentLevel(), 1) << "coming back, the band holds the far level too";
    lod->select({95.5f, 0, 0});
    EXPECT_EQ(lod->currentLevel(), 0);
    lod->select({1200.5f, 0, 0}, 4.0f);
    EXPECT_EQ(lod->currentLevel(), 1) << "1200 m through a 4x zoom look like 300 m";
}

TEST_F(LodGroupTest, FollowsTheMainCameraInEachFrameThatIsDrawn) {
    runtime.subsystem<RenderSystem>();
    runtime.setRendering(true);
    GameObject& camObj = GameObject::create("Camera");
    camObj.setTag("MainCamera");
    Camera& cam = camObj.addComponent<Camera>();
    camObj.transform().setPosition({0, 600, 0});
    runtime.advanceFrames(1);
    EXPECT_EQ(lod->currentLevel(), 2);
    // From about 600 away, looking four times nearer gives roughly 150, which falls between 100
    // and 400.
    cam.setFieldOfView(15); // a telephoto view: the same box looks four times nearer
    runtime.advanceFrames(1);
    EXPECT_EQ(lod->currentLevel(), 1);
    camObj.transform().setPosition({0, 5000, 0});
    runtime.advanceFrames(1);
    EXPECT_EQ(lod->currentLevel(), -1);
    EXPECT_FALSE(renderer->enabled);
    // At the new distance of about 50 a drawn frame would choose level 0, so a level still at -1
    // shows that no selection ran.
    runtime.setRendering(false); // nothing drawn, nothing chosen
    camObj.transform().setPosition({0, 50, 0});
    runtime.advanceFrames(1);
    EXPECT_EQ(lod->currentLevel(), -1);
}

} // namespace
