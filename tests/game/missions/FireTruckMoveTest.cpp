/*
 * A truck is moved in fixed time steps while the tests compare its position, its two lights and
 * its collision flag with values worked out from speed and time. Each test starts from the same
 * truck at the origin, with a target 5 units ahead. The trigger tests then place a tagged volume
 * on top of it and check that one tag sets off the reaction and another does not.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/FireTruckMove.h"

using namespace engine;

namespace {

class FireTruckMoveTest : public ::testing::Test {
  protected:
    // Must stay above the objects: members initialise in declaration order, and the create calls
    // below need a running engine.
    Runtime rt;
    GameObject& truckObject = GameObject::create("FireTruck");
    GameObject& target = GameObject::create("TruckTarget");
    GameObject& light1 = GameObject::create("Beacon1");
    GameObject& light2 = GameObject::create("Beacon2");
    FireTruckMove* truck = nullptr;

    void SetUp() override {
        auto& body = truckObject.addComponent<Rigidbody>();
        // A kinematic body is not pushed by gravity or forces, so changes in position come from
        // the script.
        body.setIsKinematic(true);
        truckObject.addComponent<BoxCollider>();
        truck = &truckObject.addComponent<FireTruckMove>();
        truck->speed = 2.0f;
        truck->lightSpeed = 90.0f;
        truck->target = &target;
        truck->light1 = &light1;
        truck->light2 = &light2;
        // Half a turn ahead of the first light: after one second at 90 degrees per second the
        // lights stand at 90 and 270.
        truck->lightVec2 = {0, 180, 0};
        // At speed 2 the 5 units take 2.5 s.
        target.transform().setPosition({0, 0, 5});
    }
};

} // namespace

TEST_F(FireTruckMoveTest, DrivesToItsTargetAndStaysWhileTheBeaconsKeepTurning) {
    rt.advanceFrames(10, 0.1); // 1 s
    EXPECT_NEAR(truckObject.transform().position().z, 2.0f, 1e-3f);
    EXPECT_NEAR(light1.transform().eulerAngles().y, 90.0f, 0.01f);
    EXPECT_NEAR(light2.transform().eulerAngles().y, 270.0f, 0.01f);
    // Without a stop, 4 s at speed 2 would put the truck at 8, beyond the target at 5.
    rt.advanceFrames(30, 0.1); // 4 s: would overshoot
    EXPECT_NEAR(truckObject.transform().position().z, 5.0f, 1e-4f);
    rt.advanceFrames(10, 0.1);
    EXPECT_NEAR(truckObject.transform().position().z, 5.0f, 1e-4f);
    // 50 frames of 0.1 s make 5 s, or 450 degrees. The stored vector keeps the full sum and does
    // not wrap at 360.
    EXPECT_NEAR(truck->lightVec1.y, 90.0f * 5, 0.05f);
}

TEST_F(FireTruckMoveTest, WheelVolumeStopsTheWheelsAndMakesTheTruckStand) {
    // Standing still keeps the truck inside the volume, which also sits at the origin, so contact
    // comes in the first frame.
    truck->speed = 0.0f;
    std::array<Animator*, 4> wheels{};
    for (int k = 0; k < 4; ++k) {
        wheels[k] = &GameObject::create("Wheel" + std::to_string(k)).addComponent<Animator>();
        truck->wheelAnim[k] = wheels[k];
    }
    auto& volume = GameObject::create("WheelStop");
    volume.setTag("TruckWheelAnim");
    auto& box = volume.addComponent<BoxCollider>();
    box.setIsTrigger(true);
    box.setSize({4, 4, 4});

    rt.runFrame(0.02);
    for (Animator* w : wheels)
        EXPECT_FALSE(w->enabled);
    EXPECT_FALSE(volume.activeSelf());
    EXPECT_FALSE(truck->truckCollide);
    // The wheels stop at contact, but the flag follows within the next quarter second. The later
    // checks bracket its end between 6.55 and 6.8 s.
    rt.advanceSeconds(0.25, 0.02);
    EXPECT_TRUE(truck->truckCollide);
    rt.advanceSeconds(6.3, 0.02); // 6.55 s after the contact
    EXPECT_TRUE(truck->truckCollide);
    rt.advanceSeconds(0.25, 0.02); // 6.8 s
    EXPECT_FALSE(truck->truckCollide);
    for (Animator* w : wheels)
        EXPECT_FALSE(w->enabled); // the wheels stay stopped
}

// The volume lies on the truck's starting point, so the two do meet; it is the tag that keeps the
// wheel running and the volume active. The remaining wheel slots stay empty.
TEST_F(FireTruckMoveTest, OtherVolumesDoNothing) {
    auto& wheel = GameObject::create("Wheel").addComponent<Animator>();
    truck->wheelAnim[0] = &wheel;
    auto& volume = GameObject::create("Other");
    volume.setTag("Water");
    volume.addComponent<BoxCollider>().setIsTrigger(true);
    rt.advanceSeconds(0.5, 0.02);
    EXPECT_TRUE(wheel.enabled);
    EXPECT_TRUE(volume.activeSelf());
    EXPECT_FALSE(truck->truckCollide);
}
