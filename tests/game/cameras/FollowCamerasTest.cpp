/*
 * These tests place a camera and a target by hand, run one or a few frames of fixed length and
 * compare the camera's position with a value worked out from the geometry. The three heading
 * cameras share a table of set-up functions, so that one test body covers them all, while tests of
 * a single camera build their own scene. Targets are found by tag or assigned directly, and both
 * must be in place before the first frame. Some of the state checked is static and outlives a
 * Runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "game/cameras/CameraFollow.h"
#include "game/cameras/Follow_player.h"
#include "game/cameras/SmoothFollow.h"
#include "game/cameras/SmoothFollownew.h"
#include "game/cameras/smoothfollow1.h"
#include "support/ExpectNear.h"

using namespace engine;

namespace {

using test_support::expectNear;

// Where a height-and-heading camera ends: `distance` behind the target along `heading`.
Vector3 behind(const Vector3& target, float headingDeg, float distance, float y) {
    // Heading 0 looks along +z, so behind means subtracting sine from x and cosine from z. For the
    // target (5, 0, 5), heading 30 and distance 10 this gives x = 5 - 5 = 0 and z = 5 - 8.66 =
    // -3.66.
    const float h = headingDeg * Mathf::Deg2Rad;
    return {target.x - std::sin(h) * distance, y, target.z - std::cos(h) * distance};
}

// The three height-and-heading cameras differ only in how they get their target.
struct HeadingCamera {
    const char* name;
    // Wires the target in the way this camera expects and sets both dampings; call it before the
    // first frame.
    std::function<void(GameObject& cam, GameObject& target, float rotationDamping, float heightDamping)> make;
};

// SmoothFollow and smoothfollow1 look their target up by tag, each with a different tag, while
// SmoothFollownew takes a pointer. A new camera of this kind needs just one more row here.
const HeadingCamera kHeadingCameras[] = {
    {"SmoothFollow",
     [](GameObject& cam, GameObject& target, float rd, float hd) {
         target.setTag("CAMOBJ");
         auto& c = cam.addComponent<SmoothFollow>();
         c.rotationDamping = rd;
         c.heightDamping = hd;
     }},
    {"SmoothFollownew",
     [](GameObject& cam, GameObject& target, float rd, float hd) {
         auto& c = cam.addComponent<SmoothFollownew>();
         c.target = &target;
         c.rotationDamping = rd;
         c.heightDamping = hd;
     }},
    {"smoothfollow1",
     [](GameObject& cam, GameObject& target, float rd, float hd) {
         target.setTag("newnewcam");
         auto& c = cam.addComponent<smoothfollow1>();
         c.rotationDamping = rd;
         c.heightDamping = hd;
     }},
};

} // namespace

// Zero damping means no share of the gap is closed, so the heading stays at the camera's own 30
// degrees, not the target's 90, and the height stays at 20. The distance is not damped, so the
// camera is at the full 10 units after a single frame.
TEST(HeadingFollowCameras, WithoutDampingKeepHeadingAndHeightAndTrailAtDistance) {
    for (const auto& kind : kHeadingCameras) {
        SCOPED_TRACE(kind.name);
        Runtime rt;
        auto& target = GameObject::create("Target");
        target.transform().setPosition({5, 0, 5});
        target.transform().setEulerAngles({0, 90, 0});
        auto& cam = GameObject::create("Cam");
        cam.transform().setPosition({0, 20, -10});
        cam.transform().setEulerAngles({0, 30, 0});
        kind.make(cam, target, 0.0f, 0.0f);

        rt.runFrame(0.1);
        expectNear(cam.transform().position(), behind({5, 0, 5}, 30, 10, 20));

        // The target rises by 40 as well as moving sideways; the camera follows sideways at once
        // but must keep its height of 20.
        target.transform().setPosition({25, 40, 5});
        rt.runFrame(0.1);
        expectNear(cam.transform().position(), behind({25, 40, 5}, 30, 10, 20));
    }
}

TEST(HeadingFollowCameras, TurnTheShortWayThroughNorth) {
    for (const auto& kind : kHeadingCameras) {
        SCOPED_TRACE(kind.name);
        Runtime rt;
        auto& target = GameObject::create("Target");
        target.transform().setEulerAngles({0, 10, 0});
        auto& cam = GameObject::create("Cam");
        // Starts already in its trailing place for heading 350, so the change of heading is what
        // moves it.
        cam.transform().setPosition(behind({0, 0, 0}, 350, 10, 5));
        // The gap from 350 to 10 is 20 degrees through north. With damping 5 and a 0.1 s frame the
        // share closed is 0.5, so the heading goes 10 degrees to 0; a plain average of 350 and 10
        // would swing the camera round to 180.
        cam.transform().setEulerAngles({0, 350, 0});
        // Half of the way in one 0.1 s frame: 350 -> 0, not 350 -> 180.
        kind.make(cam, target, 5.0f, 0.0f);

        rt.runFrame(0.1);
        expectNear(cam.transform().position(), behind({0, 0, 0}, 0, 10, 5));
        // Facing the target, so the yaw reads north.
        EXPECT_NEAR(Mathf::deltaAngle(cam.transform().eulerAngles().y, 0.0f), 0.0f, 0.01f);
    }
}

TEST(HeadingFollowCameras, HeightClosesByDampingAndTargetGivesHeightOffset) {
    Runtime rt;
    auto& target = GameObject::create("Target");
    target.setTag("CAMOBJ");
    target.transform().setPosition({0, 10, 0});
    auto& cam = GameObject::create("Cam");
    cam.transform().setPosition({0, 0, -10});
    auto& c = cam.addComponent<SmoothFollow>();
    c.rotationDamping = 0.0f;
    c.heightDamping = 2.5f; // quarter of the gap per 0.1 s

    rt.runFrame(0.1);
    // The wanted height is the target's 10 plus the offset of 5. From height 0, a share of 2.5 x
    // 0.1 = 0.25 gives 3.75.
    EXPECT_NEAR(cam.transform().position().y, 0.25f * (10 + 5), 1e-3f);
}

// Nothing here carries either camera tag, so the lookup finds no target and the frames must leave
// the positions as they were.
TEST(HeadingFollowCameras, WithoutTargetStayStill) {
    Runtime rt;
    auto& cam = GameObject::create("Cam");
    cam.transform().setPosition({1, 2, 3});
    cam.addComponent<SmoothFollow>();
    auto& cam2 = GameObject::create("Cam2");
    cam2.transform().setPosition({4, 5, 6});
    cam2.addComponent<smoothfollow1>();
    rt.advanceFrames(3, 0.1);
    expectNear(cam.transform().position(), {1, 2, 3});
    expectNear(cam2.transform().position(), {4, 5, 6});
}

TEST(HeadingFollowCameras, FolowNamesTheLastCreated) {
    Runtime rt;
    auto& a = GameObject::create("A").addComponent<SmoothFollow>();
    // No frame has run yet, so the static reference must be set while the component is being
    // added, not in a later start step.
    EXPECT_EQ(SmoothFollow::folow.get(), &a);
    auto& b = GameObject::create("B").addComponent<SmoothFollow>();
    EXPECT_EQ(SmoothFollow::folow.get(), &b);
}

// The swing turns the camera about the tagged anchor by speedMod x frame time, here 10 x 0.1 = 1
// degree, and keeps its distance of 10. The second frame gives the same position because the swing
// happens once.
TEST(HeadingFollowCameras, StartSwingTurnsAroundTheCameraAnchor) {
    Runtime rt;
    auto& anchor = GameObject::create("Anchor");
    anchor.setTag("CAMOBJ");
    auto& cam = GameObject::create("Cam");
    cam.transform().setPosition({0, 0, -10});
    auto& c = cam.addComponent<SmoothFollownew>(); // no target: only the swing moves it
    c.speedMod = 10.0f;

    rt.runFrame(0.1); // 1 degree
    const float a = 1.0f * Mathf::Deg2Rad;
    expectNear(cam.transform().position(), {-10 * std::sin(a), 0, -10 * std::cos(a)});
    rt.runFrame(0.1); // once only
    expectNear(cam.transform().position(), {-10 * std::sin(a), 0, -10 * std::cos(a)});
}

TEST(HeadingFollowCameras, FinishCameraHandsThePlayerToItsTweensAndFollowsnewnewcam) {
    Runtime rt;
    // The flag is static and may still be set by an earlier test, so it is cleared to make the
    // later check mean something.
    smoothfollow1::animationon = false;
    auto& player = GameObject::create("Plane");
    player.setTag("Player");
    auto& tween = player.addComponent<TweenAnimation>();
    // Switched off first, so that finding it enabled shows the camera did it.
    tween.enabled = false;
    auto& anchor = GameObject::create("FinishAnchor");
    anchor.setTag("newnewcam");
    auto& cam = GameObject::create("FinishCam").addComponent<smoothfollow1>();
    rt.runFrame(0.02);
    EXPECT_TRUE(smoothfollow1::animationon);
    EXPECT_TRUE(tween.enabled);
    EXPECT_EQ(cam.target.get(), &anchor);
    EXPECT_EQ(cam.instance.get(), &cam);
}

// The share is a fixed tenth per frame, not scaled by time, so 0.01 s and 0.2 s frames must give
// equal results. The goal is anchor plus offset, (10, 0, -10): the first frame reaches (1, 0, -1),
// and the second adds a tenth of the remaining 9 to reach 1.9.
TEST(CameraFollowTest, ClosesTenPercentOfTheGapEachFrameWhateverTheFrameTime) {
    for (double dt : {0.01, 0.2}) {
        SCOPED_TRACE(dt);
        Runtime rt;
        auto& target = GameObject::create("Anchor");
        target.setTag("CAMOBJ");
        target.transform().setPosition({10, 0, 0});
        auto& cam = GameObject::create("Cam");
        auto& f = cam.addComponent<CameraFollow>();
        f.offset = {0, 0, -10};

        rt.runFrame(dt);
        expectNear(cam.transform().position(), {1, 0, -1});
        rt.runFrame(dt);
        expectNear(cam.transform().position(), {1.9f, 0, -1.9f});
        // A positive dot product asks only that the anchor lies in front of the camera, not that
        // it is centred.
        EXPECT_GT(Vector3::dot(cam.transform().forward(), Vector3(10, 0, 0) - cam.transform().position()),
                  0.0f);
    }
}

TEST(Follow_playerTest, SitsAboveAndBehindThePlayerWithoutTurning) {
    Runtime rt;
    auto& player = GameObject::create("Plane");
    player.setTag("Player");
    player.transform().setPosition({1, 2, 3});
    player.transform().setEulerAngles({0, 90, 0});
    auto& cam = GameObject::create("Cam");
    cam.transform().setEulerAngles({0, 45, 0});
    cam.addComponent<Follow_player>();

    rt.runFrame(0.1);
    // The offset is (0, 1, -5) in world axes. Were it turned with the player's 90 degree yaw, the
    // camera would end up at x = -4 instead of z = -2.
    expectNear(cam.transform().position(), {1, 3, -2});
    EXPECT_NEAR(cam.transform().eulerAngles().y, 45.0f, 1e-3f);
}
