/*
 * Checks how the active cameras are found and ordered, how a camera maps world points and culls
 * boxes, and how renderers enter and leave the shared registry. Objects come from static factories
 * and live in the engine's running state, so the fixture holds a runtime for each test. Destroying
 * an object is followed by one advanced frame before the lookups are checked again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
  protected:
    Camera& camera(const char* name, const char* tag, float depth) {
        auto& go = GameObject::create(name);
        // A null tag leaves the object untagged, so the camera can become the main one only as a
        // fallback.
        if (tag) go.setTag(tag);
        auto& c = go.addComponent<Camera>();
        c.setDepth(depth);
        return c;
    }
    Runtime runtime;
};

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCameraAndAllSortsByDepth) {
    Camera& a = camera("A", nullptr, 2);
    Camera& b = camera("B", "MainCamera", -1);
    Camera& c = camera("C", nullptr, 0);
    EXPECT_EQ(Camera::main(), &b);
    // The depths -1, 0 and 2 belong to b, c and a, so the expected order differs from the order of
    // creation.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&b, &c, &a}));
    b.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &a) << "first enabled one when the tagged one is off";
    a.enabled = false;
    EXPECT_EQ(Camera::main(), &c);
    GameObject::destroy(&c.gameObject());
    runtime.advanceFrames(1);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, ViewportPointsAndFrustumFollowTheTransform) {
    Camera& cam = camera("Cam", "MainCamera", 0);
    cam.setFarClipPlane(500);
    cam.transform().setPosition({0, 10, 0});
    cam.transform().lookAt({0, 10, 100});
    Vector3 ahead = cam.worldToViewportPoint({0, 10, 50}, 16.0f / 9.0f);
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.z, 50.0f, 1e-3f);
    // The point lies 5 to the right of and 5 above the view axis, which runs at height 10, so both
    // coordinates must pass the middle value 0.5.
    Vector3 rightUp = cam.worldToViewportPoint({5, 15, 50}, 16.0f / 9.0f);
    EXPECT_GT(rightUp.x, 0.5f);
    EXPECT_GT(rightUp.y, 0.5f);
    EXPECT_LT(cam.worldToViewportPoint({0, 10, -50}, 1.0f).z, 0.0f);

    Frustum f(cam.projectionMatrix(16.0f / 9.0f) * cam.worldToCameraMatrix());
    struct Case {
        Vector3 centre;
        bool visible;
    };
    // With the far plane at 500, a centre at depth 499 is still seen and one at 700 is not. The
    // others lie behind the camera and far off to the side.
    for (Case c : {Case{{0, 10, 50}, true}, Case{{0, 10, -50}, false}, Case{{0, 10, 700}, false},
                   Case{{400, 10, 50}, false}, Case{{0, 10, 499}, true}})
        EXPECT_EQ(f.intersects(Bounds(c.centre, {2, 2, 2})), c.visible) << c.centre.x << "," << c.centre.z;
}

TEST_F(CameraTest, RegistryTracksEnabledRenderersAndWorldBounds) {
    auto& go = GameObject::create("Hangar");
    auto& r = go.addComponent<MeshRenderer>(MeshGenerator::box({2, 2, 2}));
    go.transform().setPosition({10, 0, 0});
    go.transform().setLocalScale({3, 1, 1});
    auto& reg = RenderRegistry::renderers();
    EXPECT_EQ(std::count(reg.begin(), reg.end(), &r), 1);
    Bounds b = r.worldBounds();
    // The box is 2 wide and scaled by 3 along x, giving 6 in world units.
    EXPECT_NEAR(b.size().x, 6.0f, 1e-4f);
    EXPECT_NEAR(b.center.x, 10.0f, 1e-4f);
    r.enabled = false;
    EXPECT_EQ(std::count(reg.begin(), reg.end(), &r), 0) << "a hidden renderer is not drawn";
    r.enabled = true;
    GameObject::destroy(&go);
    runtime.advanceFrames(1);
    EXPECT_TRUE(std::find(reg.begin(), reg.end(), &r) == reg.end());
}

} // namespace
