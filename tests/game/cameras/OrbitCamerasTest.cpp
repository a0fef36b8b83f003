/*
 * Four orbiting cameras are driven through fake touch or mouse input, one frame at a time, and
 * their angles and positions are read back. Two templates build a camera with its target and check
 * the start-up values; the remaining tests pick one camera type for each behaviour. A press, a
 * move and a release each get a frame of their own, because the cameras read input once per frame.
 * Drag flags are static, so they belong to a camera type and not to an instance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "game/cameras/RG_RotateAround.h"
#include "game/cameras/RG_RotateAround1.h"
#include "game/cameras/cameratail.h"
#include "game/cameras/cameratail1.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 64.0;

// The unnamed Runtime parameter is not used; it makes the caller have a Runtime alive before
// objects are created. The target is assigned before any frame, so start-up already sees it.
template <class Cam> Cam& makeCamera(Vector3 euler, Runtime&) {
    GameObject& target = GameObject::create("Target");
    target.transform().setPosition({0, 2, 0});
    GameObject& g = GameObject::create("Camera");
    g.transform().setRotation(Quaternion::euler(euler));
    auto& c = g.addComponent<Cam>();
    c.target = target.ref();
    return c;
}

// The starting rotation lies outside the limits on purpose, so that one frame shows both the
// start-up values and the first clamp. limitYaw tells whether the camera type also limits the turn
// about the vertical axis.
template <class Cam> void startUpValues(float distance, float ySpeed, bool limitYaw) {
    Runtime rt;
    Cam& c = makeCamera<Cam>({350, 180, 0}, rt);
    rt.advanceFrames(1, kFrame);
    EXPECT_FLOAT_EQ(c.distance, distance);
    EXPECT_FLOAT_EQ(c.xSpeed, 50);
    EXPECT_FLOAT_EQ(c.ySpeed, ySpeed);
    // A pitch that reads 350 (ten past the low end) is clamped to the high end.
    EXPECT_FLOAT_EQ(c.y, 20);
    // With the limit the starting 180 is cut to 100; without it the 180 stays.
    EXPECT_FLOAT_EQ(c.x, limitYaw ? 100 : 180);
    // The camera sits `distance` behind the target along its view.
    const Vector3 toTarget = c.target->transform().position() - c.transform().position();
    EXPECT_NEAR(toTarget.magnitude(), distance, 1e-3);
}

} // namespace

TEST(OrbitCamerasTest, StartUpValuesAndTheFirstClamp) {
    startUpValues<RG_RotateAround>(25, 50, true);
    startUpValues<RG_RotateAround1>(25, 50, true);
    startUpValues<cameratail>(10, 100, false);
    startUpValues<cameratail1>(12, 100, false);
}

TEST(OrbitCamerasTest, ClampAngleWrapsOnceAndClamps) {
    struct Case {
        float angle, lo, hi, expected;
    };
    // The wrap adds or subtracts 360 a single time before clamping: -370 becomes -10, but -730
    // becomes -370 and stays there, since the wide range lets it through.
    for (Case c : {Case{-370, -100, 100, -10}, Case{370, -100, 100, 10}, Case{-730, -1000, 1000, -370},
                   Case{50, 0, 20, 20}, Case{-5, 0, 20, 0}, Case{10, 0, 20, 10}})
        EXPECT_FLOAT_EQ(OrbitCameraBase::ClampAngle(c.angle, c.lo, c.hi), c.expected) << c.angle;
}

TEST(OrbitCamerasTest, AHundredPixelFingerDragTurnsTheTailCameraFortyDegrees) {
    Runtime rt;
    cameratail& c = makeCamera<cameratail>({10, 30, 0}, rt);
    rt.advanceFrames(1, kFrame);
    const float x0 = c.x;
    Input::touchBegan(0, {100, 100});
    rt.advanceFrames(1, kFrame);
    Input::touchMoved(0, {200, 100});
    // The frame after touchBegan recorded the start point, so this one sees a move of 100 pixels.
    // At 40 degrees for the drag, that is 0.4 degrees per pixel.
    rt.advanceFrames(1, kFrame);
    EXPECT_TRUE(cameratail::isDrag);
    EXPECT_NEAR(c.x - x0, 40.0f, 1e-3);
}

TEST(OrbitCamerasTest, AReleaseEndsTheDragAtOnceUnlessBothWaysMovedFivePixels) {
    struct Case {
        Vector2 release;
        bool stillDraggingAtRelease;
    };
    // From the press at (100, 100) the moves are (200, 2), (4, 200) and (200, 200). The first two
    // fall short of five pixels in one direction, so the drag is over in the release frame; the
    // third is still dragging then.
    for (Case k : {Case{{300, 102}, false}, Case{{104, 300}, false}, Case{{300, 300}, true}}) {
        SCOPED_TRACE(k.release.x);
        Runtime rt;
        cameratail1& c = makeCamera<cameratail1>({10, 30, 0}, rt);
        rt.advanceFrames(1, kFrame);
        Input::touchBegan(0, {100, 100});
        rt.advanceFrames(1, kFrame);
        Input::touchMoved(0, k.release);
        rt.advanceFrames(1, kFrame);
        ASSERT_TRUE(cameratail1::isDrag);
        Input::touchEnded(0, k.release);
        rt.advanceFrames(1, kFrame);
        EXPECT_EQ(cameratail1::isDrag, k.stillDraggingAtRelease);
        // The third case ends its drag a little later, within 0.05 s of the release.
        rt.advanceSeconds(0.05, kFrame);
        EXPECT_FALSE(cameratail1::isDrag);
        // The horizontal distance is kept after the drag ends: 200, 4 and 200 for the three cases.
        EXPECT_FLOAT_EQ(c.xMouseMoved, std::fabs(k.release.x - 100));
    }
}

TEST(OrbitCamerasTest, TheMenuGateLetsDragsThroughOnlyWhileItIsOpen) {
    Runtime rt;
    RG_RotateAround& c = makeCamera<RG_RotateAround>({10, 30, 0}, rt);
    rt.advanceFrames(1, kFrame);
    // Presses, moves by dx in the next frame, and measures the turn before releasing. The wait of
    // 0.1 s lets the drag end, so that one call does not run into the next.
    auto drag = [&](float dx) {
        const float before = c.x;
        Input::setMouse({400, 300}, 1);
        rt.advanceFrames(1, kFrame);
        Input::setMouse({400 + dx, 300}, 1);
        rt.advanceFrames(1, kFrame);
        const float moved = c.x - before;
        Input::setMouse({400 + dx, 300}, 0);
        rt.advanceFrames(1, kFrame);
        rt.advanceSeconds(0.1, kFrame);
        return moved;
    };
    c.touched = true; // as the menu leaves it at start: only presses come through
    EXPECT_FLOAT_EQ(drag(50), 0.0f);
    // Eight pixels read as 0.8, below the limit of 1 per frame, so the turn is 0.8 x 50 x 0.02 =
    // 0.8 degrees.
    c.touched = false; // the menu's Down
    // "Mouse X" reads 0.1 per pixel, at most 1 a frame.
    EXPECT_NEAR(drag(8), 8 * Input::kMouseAxisPerPixel * 50 * 0.02f, 1e-3);
    c.touched = true; // Up
    EXPECT_FLOAT_EQ(drag(50), 0.0f);
}

TEST(OrbitCamerasTest, WithoutADragOnlyRotationSpeedMovesTheCameraAndTheMenuCameraStopsAtItsLimit) {
    Runtime rt;
    RG_RotateAround& menuCam = makeCamera<RG_RotateAround>({10, 30, 0}, rt);
    cameratail& tail = makeCamera<cameratail>({10, 30, 0}, rt);
    rt.advanceFrames(1, kFrame);
    const Vector3 still = menuCam.transform().position();
    rt.advanceSeconds(1.0, kFrame);
    EXPECT_LT((menuCam.transform().position() - still).magnitude(), 1e-4);
    menuCam.rotationSpeed = 100;
    tail.rotationSpeed = 100;
    rt.advanceSeconds(2.0, kFrame); // 100 x 2 x 50 x 0.02 = 200 degrees
    // Both start at 30 and are driven by the same 200 degrees: the menu camera stops at 100, while
    // the tail camera runs on to about 230. The tolerance of 1 allows for the frame in which the
    // turning begins or ends.
    EXPECT_FLOAT_EQ(menuCam.x, 100);
    EXPECT_NEAR(tail.x, 30 + 200, 1.0);
}

TEST(OrbitCamerasTest, WithoutATargetTheCameraStaysPut) {
    Runtime rt;
    GameObject& g = GameObject::create("Camera");
    g.transform().setPosition({1, 2, 3});
    auto& c = g.addComponent<cameratail>();
    // A non-zero speed gives the camera a reason to move, so staying put is down to the missing
    // target.
    c.rotationSpeed = 50;
    rt.advanceSeconds(0.5, kFrame);
    EXPECT_EQ(g.transform().position(), Vector3(1, 2, 3));
}
