/*
 * A camera glides towards the point that the Level component names, covering a share of speed x
 * frame time of what remains each frame. The fixture sets the point at x = 100 with a yaw of 90
 * and a speed of 1, so quarter-second frames give easy fractions.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/cameras/NewCameraView.h"
#include "game/missions/Level.h"

using namespace engine;

namespace {

class NewCameraViewTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the Runtime must stay ahead of the objects
    // created in it.
    Runtime rt;
    GameObject& point = GameObject::create("pointcam");
    GameObject& cam = GameObject::create("ViewCam");
    NewCameraView* view = nullptr;

    void SetUp() override {
        point.transform().setPosition({100, 0, 0});
        point.transform().setEulerAngles({0, 90, 0});
        GameObject::create("Level").addComponent<Level>().pointcam = &point;
        view = &cam.addComponent<NewCameraView>();
        view->speed = 1.0f;
    }
};

} // namespace

TEST_F(NewCameraViewTest, GlidesTowardsTheLevelsCameraPoint) {
    EXPECT_EQ(NewCameraView::camViewInstance.get(), view);
    // A quarter of 100 is 25 and a quarter of 90 degrees is 22.5. The next frame takes a quarter
    // of the remaining 75, which gives 43.75.
    rt.runFrame(0.25);
    EXPECT_FLOAT_EQ(view->step, 0.25f);
    EXPECT_NEAR(cam.transform().position().x, 25.0f, 1e-3f);
    EXPECT_NEAR(cam.transform().eulerAngles().y, 22.5f, 0.05f);
    rt.runFrame(0.25);
    EXPECT_NEAR(cam.transform().position().x, 43.75f, 1e-3f);
}

TEST_F(NewCameraViewTest, WithATargetKeepsGlidingButAlwaysFacesIt) {
    auto& target = GameObject::create("Plane");
    target.transform().setPosition({0, 0, 50});
    view->setTarget(&target);
    for (int i = 0; i < 3; ++i) {
        rt.runFrame(0.25);
        const Vector3 toTarget = (target.transform().position() - cam.transform().position()).normalized();
        EXPECT_GT(Vector3::dot(cam.transform().forward(), toTarget), 0.9999f);
    }
    // Facing the target must not alter the glide: three frames leave 0.75 cubed of the way, so x
    // is about 57.8.
    EXPECT_NEAR(cam.transform().position().x, 100.0f * (1 - 0.75f * 0.75f * 0.75f), 1e-2f);
}

TEST(NewCameraViewAlone, WithoutALevelStaysPut) {
    Runtime rt;
    auto& cam = GameObject::create("ViewCam");
    cam.transform().setPosition({1, 2, 3});
    cam.addComponent<NewCameraView>();
    rt.advanceFrames(3, 0.1);
    EXPECT_EQ(cam.transform().position(), Vector3(1, 2, 3));
}
