/*
 * Checks the landing gear swing frame by frame on a rig of two doors and a leg under one plane. A
 * call to GearDown or GearUp raises a flag, the frames that follow turn the parts, and the flag
 * drops after about five seconds. The tests use steps of 0.1 s so that the share of the swing
 * covered by one frame can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "game/flight/MyController.h"

using namespace engine;

namespace {

struct DoorRig {
    Runtime rt;
    GameObject* door0;
    GameObject* door1;
    GameObject* leg;
    MyController* doors;
    DoorRig() {
        auto& plane = GameObject::create("Plane");
        door0 = &GameObject::create("DoorLeft", &plane);
        door1 = &GameObject::create("DoorRight", &plane);
        leg = &GameObject::create("Leg", &plane);
        doors = &plane.addComponent<MyController>();
        doors->GearObjs1 = {door0, door1, leg};
    }
    // Signed angles, so -90 reads -90 rather than 270.
    float door0Z() const { return Mathf::deltaAngle(0.0f, door0->transform().localEulerAngles().z); }
    float door1Z() const { return Mathf::deltaAngle(0.0f, door1->transform().localEulerAngles().z); }
    float legX() const { return Mathf::deltaAngle(0.0f, leg->transform().localEulerAngles().x); }
};

} // namespace

TEST(MyControllerTest, GearDownSwingsDoorsOpenAndTheLegDownOverFiveSeconds) {
    DoorRig r;
    r.rt.runFrame(0.1);
    r.doors->GearDown();
    EXPECT_TRUE(r.doors->isdown);
    r.rt.runFrame(0.1); // one step: a tenth of the way
    EXPECT_NEAR(r.door0Z(), -9.0f, 1e-3);
    EXPECT_NEAR(r.door1Z(), 9.0f, 1e-3);
    EXPECT_NEAR(r.legX(), 9.0f, 1e-3);
    r.rt.advanceSeconds(4.8, 0.1);
    // A step that closes a tenth of the remaining gap leaves 90 * 0.9^49, about 0.5 degrees, after
    // 4.9 s, which the tolerance of 1 degree allows.
    EXPECT_NEAR(r.door0Z(), -90.0f, 1.0f);
    EXPECT_NEAR(r.door1Z(), 90.0f, 1.0f);
    EXPECT_GT(r.legX(), 88.0f);
    r.rt.advanceSeconds(0.3, 0.1);
    EXPECT_FALSE(r.doors->isdown);
    // Once the 5 s are over nothing moves.
    r.door0->transform().setLocalEulerAngles({0, 0, -45});
    r.rt.advanceSeconds(1.0, 0.1);
    EXPECT_NEAR(r.door0Z(), -45.0f, 1e-3);
}

TEST(MyControllerTest, GearUpFromOpenDoorsTakesTheShortWayBack) {
    DoorRig r;
    r.door0->transform().setLocalEulerAngles({0, 0, -90}); // reads back as 270
    r.door1->transform().setLocalEulerAngles({0, 0, 90});
    r.leg->transform().setLocalEulerAngles({60, 0, 0});
    r.rt.runFrame(0.1);
    r.doors->GearUp();
    r.rt.runFrame(0.1);
    // A tenth of the short way from -90 to 0 gives -81; the long way down from 270 would give 243,
    // which reads as -117.
    EXPECT_NEAR(r.door0Z(), -81.0f, 1e-3);
    EXPECT_NEAR(r.door1Z(), 81.0f, 1e-3);
    EXPECT_NEAR(r.legX(), 60.0f - 5.6f, 1e-3); // towards 4 degrees
    r.rt.advanceSeconds(4.7, 0.1);
    EXPECT_NEAR(r.door0Z(), 0.0f, 1.0f);
    EXPECT_NEAR(r.door1Z(), 0.0f, 1.0f);
    EXPECT_NEAR(r.legX(), 4.0f, 1.0f);
}

TEST(MyControllerTest, ASecondGearUpWithinFiveSecondsRestartsNothing) {
    DoorRig r;
    r.rt.runFrame(0.1);
    r.doors->GearUp();
    r.rt.advanceSeconds(3.0, 0.1);
    r.doors->GearUp();
    EXPECT_TRUE(r.doors->isUp);
    r.rt.advanceSeconds(2.1, 0.1); // 5.1 s after the first call
    EXPECT_FALSE(r.doors->isUp);
    // A timer restarted by the second call would end 8 s after the first; this runs to 8.6 s.
    r.rt.advanceSeconds(3.5, 0.1); // nothing left over from the second call
    EXPECT_FALSE(r.doors->isUp);
}

TEST(MyControllerTest, MissingPartsMoveNothing) {
    DoorRig r;
    // Without the leg in the list the doors must stay put too, although both are still there.
    r.doors->GearObjs1.resize(2);
    r.rt.runFrame(0.1);
    r.doors->GearDown();
    r.rt.advanceSeconds(1.0, 0.1);
    EXPECT_NEAR(r.door0Z(), 0.0f, 1e-4);
}
