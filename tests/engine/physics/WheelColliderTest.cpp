#include <cmath>

#include "PhysicsFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/WheelSolver.h"

using namespace physics_test;

namespace {

// A light aircraft on a tricycle gear: 1200 kg, nose wheel ahead, two mains behind the centre.
struct Aircraft {
    GameObject* root;
    Rigidbody* body;
    WheelCollider* nose;
    WheelCollider* left;
    WheelCollider* right;

    std::vector<WheelCollider*> wheels() const { return {nose, left, right}; }
    bool allGrounded() const { return nose->isGrounded() && left->isGrounded() && right->isGrounded(); }
    float forwardSpeed() const { return Vector3::dot(body->velocity(), root->transform().forward()); }
    void brake(float torque) {
        for (WheelCollider* w : wheels())
            w->setBrakeTorque(torque);
    }
};

// Pushes the aircraft along its nose, as an engine does.
class Engine : public Behaviour {
  public:
    Rigidbody* body = nullptr;
    float thrust = 0;
    void onFixedUpdate() override { body->addForce(body->transform().forward() * thrust); }
};

class WheelColliderTest : public PhysicsTest {
  protected:
    Aircraft aircraft(const Vector3& at, const Quaternion& rot = Quaternion::identity()) {
        Aircraft a;
        a.root = &GameObject::create("aircraft");
        a.root->transform().setPosition(at);
        a.root->transform().setRotation(rot);
        a.root->addComponent<BoxCollider>().setSize({2, 1, 8});
        a.body = &body(*a.root, 1200.0f);
        auto wheel = [&](const char* name, const Vector3& local) {
            GameObject& g = GameObject::create(name, a.root);
            g.transform().setLocalPosition(local);
            WheelCollider& w = g.addComponent<WheelCollider>();
            w.setRadius(0.4f);
            w.setSuspensionDistance(0.3f);
            w.setSuspensionSpring({60000.0f, 6000.0f, 0.5f});
            return &w;
        };
        a.nose = wheel("nose", {0, -0.6f, 3});
        a.left = wheel("left", {-1.5f, -0.6f, -1});
        a.right = wheel("right", {1.5f, -0.6f, -1});
        return a;
    }
    GameObject& runway(const Quaternion& tilt = Quaternion::identity()) {
        GameObject& g = GameObject::create("runway");
        g.transform().setRotation(tilt);
        g.addComponent<MeshCollider>().setMesh({{-30, 0, -100}, {30, 0, -100}, {30, 0, 1500}, {-30, 0, 1500}},
                                               {0, 2, 1, 0, 3, 2});
        return g;
    }
};

// At rest the wheel top sits 0.55 above the ground: half the 0.3 travel plus the 0.4 radius.
constexpr float kRestHeight = 0.6f + 0.15f + 0.4f;

} // namespace

TEST_F(WheelColliderTest, RestsOnItsWheelsAtTheTargetOfTheSuspension) {
    GameObject& ground = runway();
    Aircraft a = aircraft({0, 1.5f, 0});
    steps(150);
    EXPECT_TRUE(a.allGrounded());
    EXPECT_NEAR(a.root->transform().position().y, kRestHeight, 0.02f);
    // Settled: the landing's bounce is gone (free wheels may still roll it on slowly).
    EXPECT_NEAR(a.body->velocity().y, 0.0f, 1e-3f);
    EXPECT_NEAR(a.body->angularVelocity().magnitude(), 0.0f, 1e-3f);
    EXPECT_LT(a.body->velocity().magnitude(), 0.05f);
    EXPECT_LT(Quaternion::angle(a.root->transform().rotation(), Quaternion::identity()), 0.5f);
    float load = 0;
    for (WheelCollider* w : a.wheels()) {
        WheelHit hit;
        ASSERT_TRUE(w->getGroundHit(hit));
        EXPECT_EQ(hit.collider, ground.getComponent<Collider>());
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
        load += hit.force;
    }
    EXPECT_NEAR(load, 1200.0f * 9.81f, 1200.0f * 9.81f * 0.01f);
    // The mains, nearer the centre of mass, carry most of it.
    EXPECT_NEAR(a.left->sprungMass(), a.right->sprungMass(), 1e-3f);
    EXPECT_GT(a.left->sprungMass(), a.nose->sprungMass());
    Vector3 pos;
    Quaternion rot;
    a.left->getWorldPose(pos, rot);
    EXPECT_NEAR(pos.y, 0.4f, 0.02f); // wheel centre one radius above the ground
}

TEST_F(WheelColliderTest, MotorTorqueRollsItAlongTheRunwayAndBrakesStopIt) {
    runway();
    Aircraft a = aircraft({0, kRestHeight, 0});
    steps(20);
    a.left->setMotorTorque(1000.0f);
    a.right->setMotorTorque(1000.0f);
    steps(250); // 5 s at 2 x 2500 N on 1200 kg
    EXPECT_NEAR(a.forwardSpeed(), 5000.0f / 1200.0f * 5.0f, 0.6f);
    EXPECT_NEAR(a.root->transform().position().x, 0.0f, 0.05f);
    EXPECT_TRUE(a.allGrounded());
    float rolling = a.forwardSpeed() / (2.0f * Mathf::PI * 0.4f) * 60.0f;
    EXPECT_NEAR(a.nose->rpm(), rolling, rolling * 0.02f);

    a.left->setMotorTorque(0.0f);
    a.right->setMotorTorque(0.0f);
    steps(50); // rolls on freely
    EXPECT_GT(a.forwardSpeed(), 19.0f);
    a.brake(3000.0f);
    steps(200);
    EXPECT_NEAR(a.body->velocity().magnitude(), 0.0f, 0.01f);
    float z = a.root->transform().position().z;
    steps(100);
    EXPECT_NEAR(a.root->transform().position().z, z, 0.005f);
    EXPECT_LT(Quaternion::angle(a.root->transform().rotation(), Quaternion::identity()), 1.0f);
}

TEST_F(WheelColliderTest, TakeOffRunReachesSeventyStraightAndOnItsWheels) {
    runway();
    Aircraft a = aircraft({0, kRestHeight, 0});
    a.nose->setMotorTorque(0.18f);
    Engine& engine = a.root->addComponent<Engine>();
    engine.body = a.body;
    engine.thrust = 13000.0f;
    int airborneSteps = 0;
    float lowest = 10, highest = 0;
    for (int i = 0; i < 500 && a.forwardSpeed() < 72.0f; ++i) {
        steps(1);
        if (!a.allGrounded()) ++airborneSteps;
        if (i > 50) {
            lowest = std::min(lowest, a.root->transform().position().y);
            highest = std::max(highest, a.root->transform().position().y);
        }
    }
    EXPECT_GE(a.forwardSpeed(), 70.0f);
    EXPECT_EQ(airborneSteps, 0);
    EXPECT_LT(highest - lowest, 0.05f);
    EXPECT_NEAR(a.root->transform().position().x, 0.0f, 0.1f);
    EXPECT_NEAR(a.root->transform().eulerAngles().y, 0.0f, 0.2f);
}

TEST_F(WheelColliderTest, SteeringTheNoseWheelTurnsItWhileTaxiing) {
    runway();
    Aircraft a = aircraft({0, kRestHeight, 0});
    a.left->setMotorTorque(400.0f);
    a.right->setMotorTorque(400.0f);
    steps(100);
    a.nose->setSteerAngle(20.0f);
    steps(150);
    float heading = a.root->transform().eulerAngles().y;
    EXPECT_GT(heading, 20.0f); // positive steer turns to the right (towards +x)
    EXPECT_LT(heading, 180.0f);
    EXPECT_GT(a.root->transform().position().x, 1.0f);
    // The velocity follows the heading: the tyres do not let it skid sideways.
    Vector3 v = a.body->velocity();
    EXPECT_LT(std::fabs(Vector3::dot(v, a.root->transform().right())), 0.1f * v.magnitude());
}

TEST_F(WheelColliderTest, BrakesHoldItStillOnAGentleSlope) {
    runway(Quaternion::euler(-3.0f, 0, 0)); // rises along +z
    Quaternion tilt = Quaternion::euler(-3.0f, 0, 0);
    Vector3 start = tilt * Vector3{0, kRestHeight, 20};
    Aircraft held = aircraft(start, tilt);
    held.brake(2000.0f);
    steps(100);
    Vector3 settled = held.root->transform().position();
    steps(500); // ten seconds
    EXPECT_LT((held.root->transform().position() - settled).magnitude(), 0.01f);
    EXPECT_TRUE(held.allGrounded());

    // Without brakes the same aircraft rolls back down.
    held.brake(0.0f);
    steps(250);
    EXPECT_LT(held.root->transform().position().z, settled.z - 2.0f);
}

TEST_F(WheelColliderTest, KinematicOrAirborneWheelsReportWithoutPushing) {
    runway();
    Aircraft held = aircraft({0, kRestHeight + 0.05f, 0});
    held.body->setIsKinematic(true);
    steps(10);
    EXPECT_TRUE(held.allGrounded());
    EXPECT_EQ(held.root->transform().position().y, kRestHeight + 0.05f);

    Aircraft high = aircraft({20, 30, 0});
    high.body->setUseGravity(false);
    high.left->setMotorTorque(50.0f);
    steps(10);
    EXPECT_FALSE(high.left->isGrounded());
    WheelHit hit;
    EXPECT_FALSE(high.left->getGroundHit(hit));
    EXPECT_GT(high.left->rpm(), 0.0f); // spins up in the air
    EXPECT_EQ(high.right->rpm(), 0.0f);
}

TEST(SprungMassTest, SharesBalanceTheBodyAboutItsCentreOfMass) {
    // Tricycle: nose at z = 3, mains at z = -1: the nose carries 1/4, each main 3/8.
    std::vector<float> m = sprungMasses({{0, 0, 3}, {-1.5f, 0, -1}, {1.5f, 0, -1}}, 800.0f);
    EXPECT_NEAR(m[0], 200.0f, 1e-2f);
    EXPECT_NEAR(m[1], 300.0f, 1e-2f);
    EXPECT_NEAR(m[2], 300.0f, 1e-2f);
    // Wheels in a line, or too few to balance: an even split.
    m = sprungMasses({{0, 0, 1}, {0, 0, -1}, {0, 0, 2}}, 90.0f);
    EXPECT_NEAR(m[0], 30.0f, 1e-4f);
    m = sprungMasses({{1, 0, 0}, {-1, 0, 0}}, 10.0f);
    EXPECT_NEAR(m[1], 5.0f, 1e-4f);
    // A centre of mass outside the wheels: nobody carries a negative share.
    m = sprungMasses({{0, 0, 1}, {-1, 0, 2}, {1, 0, 2}}, 100.0f);
    for (float x : m)
        EXPECT_GE(x, 0.0f);
    EXPECT_NEAR(m[0] + m[1] + m[2], 100.0f, 1e-3f);
}
