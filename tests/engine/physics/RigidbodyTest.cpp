/*
 * Checks how a rigid body moves under forces, drag, constraints, teleports and sleep by comparing
 * it with closed-form results of the step's own integration. The fixture tests build a body with
 * ball() or body(), change it through its setters, and call steps(), since most effects show only
 * once a step has run. Expected distances come from stepped(), which sums what the integrator does
 * rather than the exact parabola. The last test stands apart: runScene() builds and runs a whole
 * scene by itself, and two runs must agree in every bit.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"

using namespace physics_test;

namespace {

// The step integrates v += a dt, then x += v dt: after n steps x = x0 + a dt^2 n (n + 1) / 2.
float stepped(float a, int n) {
    // With a = 9.81 and n = 50 at a dt of 0.02 this gives 9.81 * 0.0004 * 1275 = 5.003, while the
    // exact fall is 4.905. The gap of 0.098 is the error the free fall test allows for.
    return a * kDt * kDt * static_cast<float>(n) * static_cast<float>(n + 1) * 0.5f;
}

class RigidbodyTest : public PhysicsTest {
  protected:
    // The radius is fixed at 0.5, so the inertia is 0.1 times the mass. Tests that expect a spin
    // from a torque rely on this, and a different radius would change their numbers.
    Rigidbody& ball(const Vector3& pos, float mass = 1.0f) {
        GameObject& g = GameObject::create("ball");
        g.transform().setPosition(pos);
        g.addComponent<SphereCollider>().setRadius(0.5f);
        return body(g, mass);
    }
};

} // namespace

TEST_F(RigidbodyTest, FreeFallMatchesTheIntegratedAndTheAnalyticFall) {
    Rigidbody& rb = ball({0, 100, 0});
    const int n = 50; // one second
    steps(n);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-4f);
    EXPECT_NEAR(rb.transform().position().y, 100.0f - stepped(9.81f, n), 1e-3f);
    // Against the exact 1/2 g t^2 the step's error is 1/2 g dt t.
    EXPECT_NEAR(rb.transform().position().y, 100.0f - 0.5f * 9.81f, 0.5f * 9.81f * kDt + 1e-3f);
    // The body and its transform must agree after a step, and with no sideways force x has to stay
    // exactly 0, not just close to it.
    EXPECT_FLOAT_EQ(rb.position().y, rb.transform().position().y);
    EXPECT_EQ(rb.transform().position().x, 0.0f);
}

TEST_F(RigidbodyTest, ConstantForceAcceleratesByForceOverMass) {
    Rigidbody& rb = ball({0, 0, 0}, 4.0f);
    rb.setUseGravity(false);
    // A force added in the default mode acts for one step only, so a constant push has to be added
    // again in every fixed update.
    struct Push : Behaviour {
        Rigidbody* rb;
        void onFixedUpdate() override { rb->addForce({8, 0, -2}); }
    };
    // The pointer has no initial value, so it is set here, before the first step can call
    // onFixedUpdate.
    rb.gameObject().addComponent<Push>().rb = &rb;
    steps(100);
    EXPECT_NEAR(rb.velocity().x, 2.0f * 2.0f, 1e-4f);
    EXPECT_NEAR(rb.velocity().z, -0.5f * 2.0f, 1e-4f);
    // 8 N on mass 4 is an acceleration of 2, so 100 steps give 2 * 0.0004 * 5050 = 4.04. The match
    // shows that a force added in a fixed update already counts in that same step.
    EXPECT_NEAR(rb.transform().position().x, stepped(2.0f, 100), 1e-3f);
    EXPECT_NEAR(rb.transform().position().z, stepped(-0.5f, 100), 1e-3f);
}

// Force and Impulse are divided by mass or inertia, the other two modes are not; Force and
// Acceleration are multiplied by dt, the other two are not. For the push along x this gives 0.1,
// 0.2, 5 and 10 in the order of the table.
TEST_F(RigidbodyTest, ForceModesChangeVelocityAndSpinAsDocumented) {
    // Mass 2; a sphere of radius 0.5 has inertia 2/5 m r^2 = 0.2.
    struct Case {
        ForceMode mode;
        float dv; // after one step, for 10 N along x
        float dw; // after one step, for 1 N m about x
    } cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kDt, 1.0f / 0.2f * kDt},
        {ForceMode::Acceleration, 10.0f * kDt, 1.0f * kDt},
        {ForceMode::Impulse, 10.0f / 2.0f, 1.0f / 0.2f},
        {ForceMode::VelocityChange, 10.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Rigidbody& rb = ball({0, 0, 0}, 2.0f);
        rb.setUseGravity(false);
        rb.addForce({10, 0, 0}, c.mode);
        rb.addTorque({1, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(rb.velocity().x, c.dv, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(rb.angularVelocity().x, c.dw, 1e-4f) << static_cast<int>(c.mode);
        // Each case puts its ball at the origin, so the previous one has to go first or the two
        // would overlap and push each other.
        clearScene();
    }
}

TEST_F(RigidbodyTest, ForceAtAPositionAlsoTurnsTheBody) {
    Rigidbody& rb = ball({0, 0, 0}, 2.0f);
    rb.setUseGravity(false);
    rb.addForceAtPosition({0, 0, 10}, {1, 0, 0});
    steps(1);
    EXPECT_NEAR(rb.velocity().z, 10.0f / 2.0f * kDt, 1e-5f);
    // The torque of -10 over an inertia of 0.2 is -50, which over one step of 0.02 makes a spin of
    // -1 about y.
    EXPECT_NEAR(rb.angularVelocity().y, -10.0f / 0.2f * kDt, 1e-4f); // (1,0,0) x (0,0,10) = (0,-10,0)
    // Relative force and torque use the body's axes.
    Rigidbody& turned = ball({5, 0, 0}, 2.0f);
    turned.setUseGravity(false);
    // A quarter turn about y carries the body's +z onto the world's +x, so the whole push must
    // show up in x. No step runs between the turn and the push, so the force has to use the
    // rotation just set.
    turned.transform().setRotation(Quaternion::euler(0, 90, 0));
    turned.addRelativeForce({0, 0, 10}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(turned.velocity().x, 10.0f, 1e-4f);
    EXPECT_NEAR(turned.velocity().z, 0.0f, 1e-4f);
}

// Each step divides the velocity by 1 + drag * dt, rather than applying an exponential decay. With
// drag 2 the speed of 10 is 10 / 1.04 = 9.615 after one step and about 6.756 after ten.
TEST_F(RigidbodyTest, DragAndAngularDragDivideEachStep) {
    Rigidbody& rb = ball({0, 0, 0});
    rb.setUseGravity(false);
    rb.setDrag(2.0f);
    rb.setAngularDrag(3.0f);
    rb.setVelocity({10, 0, 0});
    rb.setAngularVelocity({0, 5, 0});
    for (int n = 1; n <= 10; ++n) {
        steps(1);
        EXPECT_NEAR(rb.velocity().x, 10.0f / std::pow(1.0f + 2.0f * kDt, static_cast<float>(n)), 1e-4f) << n;
        EXPECT_NEAR(rb.angularVelocity().y, 5.0f / std::pow(1.0f + 3.0f * kDt, static_cast<float>(n)), 1e-4f)
            << n;
    }
}

TEST_F(RigidbodyTest, SpinIsCappedAtMaxAngularVelocity) {
    Rigidbody& rb = ball({0, 0, 0});
    rb.setUseGravity(false);
    rb.setAngularDrag(0.0f);
    rb.setAngularVelocity({0, 20, 0});
    steps(1);
    EXPECT_NEAR(rb.angularVelocity().y, 7.0f, 1e-4f);
    // The first step cut the spin to 7, so 20 is set again once the cap has been raised.
    rb.setMaxAngularVelocity(50.0f);
    rb.setAngularVelocity({0, 20, 0});
    steps(1);
    EXPECT_NEAR(rb.angularVelocity().y, 20.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyStaysWhereCodePutsItAndFallsFromRestWhenReleased) {
    Rigidbody& rb = ball({0, 10, 0});
    rb.setIsKinematic(true);
    // This push must be dropped, not stored. If it survived until the release, the first free step
    // would show about +1.8 upwards instead of -0.196.
    rb.addForce({0, 100, 0});
    steps(20);
    EXPECT_EQ(rb.transform().position().y, 10.0f);
    EXPECT_EQ(rb.velocity(), Vector3::zero());
    rb.transform().setPosition({3, 20, 0});
    steps(5);
    EXPECT_EQ(rb.transform().position(), (Vector3{3, 20, 0}));

    rb.setIsKinematic(false);
    steps(1);
    EXPECT_NEAR(rb.velocity().y, -9.81f * kDt, 1e-5f);
    steps(9);
    EXPECT_NEAR(rb.transform().position().y, 20.0f - stepped(9.81f, 10), 1e-3f);

    // Held again mid-fall: it stops at once.
    rb.setIsKinematic(true);
    // Read after the switch to kinematic with no step in between, so even one more step of falling
    // would break the exact comparison.
    float y = rb.transform().position().y;
    steps(10);
    EXPECT_EQ(rb.transform().position().y, y);
    EXPECT_EQ(rb.velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, KinematicMovePositionGivesTheBodyTheVelocityOfTheMove) {
    Rigidbody& rb = ball({0, 0, 0});
    rb.setIsKinematic(true);
    rb.movePosition({0.2f, 0, 0});
    steps(1);
    EXPECT_NEAR(rb.transform().position().x, 0.2f, 1e-6f);
    // Covering 0.2 in one step of 0.02 is a velocity of 10. The next step has no new target, so
    // the velocity returns to 0 instead of carrying on.
    EXPECT_NEAR(rb.velocity().x, 0.2f / kDt, 1e-3f);
    steps(1);
    EXPECT_NEAR(rb.velocity().x, 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxesAndClearingThemRestoresFreeMotion) {
    Rigidbody& rb = ball({0, 10, 0});
    rb.setAngularDrag(0.0f);
    rb.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb.setVelocity({1, 5, 0});
    // The frozen axes must swallow this torque for good: after the release a second one of the
    // same size gives a spin of 1, not 2.
    rb.addTorque({0, 0, 1}, ForceMode::VelocityChange);
    steps(10);
    EXPECT_EQ(rb.transform().position().y, 10.0f);
    EXPECT_NEAR(rb.transform().position().x, 10 * kDt, 1e-5f);
    EXPECT_EQ(rb.angularVelocity(), Vector3::zero());
    EXPECT_EQ(rb.transform().rotation(), Quaternion::identity());

    rb.setConstraints(RigidbodyConstraints::None);
    rb.addTorque({0, 0, 1}, ForceMode::VelocityChange);
    steps(10);
    // The fall starts from rest, so neither the upward velocity of 5 nor the gravity of the frozen
    // steps was saved up.
    EXPECT_NEAR(rb.transform().position().y, 10.0f - stepped(9.81f, 10), 1e-3f);
    EXPECT_NEAR(rb.angularVelocity().z, 1.0f, 1e-5f);
    // Ten steps at 1 radian per second turn the body 0.2 radians, about 11.5 degrees, well over
    // the limit.
    EXPECT_GT(Quaternion::angle(rb.transform().rotation(), Quaternion::identity()), 5.0f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody& rb = ball({0, 100, 0});
    steps(10);
    Vector3 v = rb.velocity();
    rb.transform().setPosition({50, 200, 0});
    rb.transform().setRotation(Quaternion::euler(0, 45, 0));
    steps(1);
    EXPECT_NEAR(rb.transform().position().x, 50.0f, 1e-4f);
    // The new velocity moves the body within the same step: v.y is about -1.962, becomes -2.158,
    // and lowers y by about 0.043 from 200.
    EXPECT_NEAR(rb.transform().position().y, 200.0f + (v.y - 9.81f * kDt) * kDt, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, v.y - 9.81f * kDt, 1e-4f);
    EXPECT_NEAR(Quaternion::angle(rb.transform().rotation(), Quaternion::euler(0, 45, 0)), 0.0f, 0.1f);
}

TEST_F(RigidbodyTest, CentreOfMassComesFromTheCollidersUnlessSet) {
    GameObject& g = GameObject::create("two boxes");
    Rigidbody& rb = body(g, 2.0f);
    rb.setUseGravity(false);
    g.addComponent<BoxCollider>();
    GameObject& side = GameObject::create("side", &g);
    side.transform().setLocalPosition({2, 0, 0});
    side.addComponent<BoxCollider>();
    steps(1);
    // Two equal boxes centred at x = 0 and x = 2 balance at x = 1.
    EXPECT_NEAR(rb.centerOfMass().x, 1.0f, 1e-5f);
    // A push through the centre of mass does not turn the body.
    rb.addForceAtPosition({0, 0, 10}, rb.worldCenterOfMass(), ForceMode::Impulse);
    steps(1);
    EXPECT_NEAR(rb.angularVelocity().magnitude(), 0.0f, 1e-5f);

    rb.setCenterOfMass({0, 0, 0});
    EXPECT_EQ(rb.centerOfMass(), Vector3::zero());
    // Clears the speed left by the first impulse, so the second push is judged by itself.
    rb.setVelocity({});
    rb.addForceAtPosition({0, 0, 10}, rb.worldCenterOfMass(), ForceMode::Impulse);
    steps(1);
    EXPECT_NEAR(rb.angularVelocity().magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(rb.transform().position().x, 0.0f, 1e-5f); // the object itself did not jump
    rb.resetCenterOfMass();
    // No step runs after the reset, so the centre must be worked out again by the time it is read.
    EXPECT_NEAR(rb.centerOfMass().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ASleepingBodyStaysPutUntilWoken) {
    Rigidbody& rb = ball({0, 10, 0});
    steps(5);
    // The body is put to sleep in mid-air while falling, so the steps that follow show that
    // gravity alone does not wake it.
    rb.sleep();
    EXPECT_TRUE(rb.isSleeping());
    float y = rb.transform().position().y;
    steps(20);
    EXPECT_EQ(rb.transform().position().y, y);
    rb.addForce({0, 0, 1}, ForceMode::Impulse); // a push wakes it
    EXPECT_FALSE(rb.isSleeping());
    steps(5);
    EXPECT_LT(rb.transform().position().y, y);
    EXPECT_GT(rb.transform().position().z, 0.0f);
}

TEST_F(RigidbodyTest, BadNumbersAreRefusedWithALogLine) {
    std::vector<std::string> lines;
    auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    Rigidbody& rb = ball({0, 0, 0});
    rb.setUseGravity(false);
    float nan = std::numeric_limits<float>::quiet_NaN();
    rb.addForce({nan, 0, 0});
    rb.setVelocity({0, nan, 0});
    rb.setMass(-3.0f);
    steps(1);
    // The sink writes to a local vector, so the old one is put back before the test ends. The
    // count of three then means one line for each refused call and none from the step.
    Log::setSink(old);
    EXPECT_EQ(rb.mass(), 1.0f);
    EXPECT_EQ(rb.velocity(), Vector3::zero());
    EXPECT_EQ(rb.transform().position(), Vector3::zero());
    EXPECT_EQ(lines.size(), 3u);
}

namespace {
// A few boxes tumbling onto a runway mesh and a wheeled body rolling on it.
std::vector<float> runScene() {
    Runtime rt;
    GameObject& ground = GameObject::create("ground");
    // Both triangles are wound so that the cross product of their edges points up, towards the
    // falling bodies.
    ground.addComponent<MeshCollider>().setMesh({{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}},
                                                {0, 2, 1, 0, 3, 2});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        GameObject& g = GameObject::create("box");
        // The columns are 0.7 apart, narrower than a box, so the boxes strike each other as well
        // as the ground. Box 4, for example, starts at (0.7, 6.4, 1.2).
        g.transform().setPosition(
            {static_cast<float>(i % 3) * 0.7f, 2.0f + static_cast<float>(i) * 1.1f, 0.3f * i});
        g.transform().setRotation(Quaternion::euler(10.0f * i, 20.0f * i, 5.0f));
        g.addComponent<BoxCollider>();
        bodies.push_back(&g.addComponent<Rigidbody>());
    }
    GameObject& cart = GameObject::create("cart");
    cart.transform().setPosition({10, 1, 0});
    cart.addComponent<BoxCollider>().setSize({1, 0.4f, 2});
    Rigidbody& cartBody = cart.addComponent<Rigidbody>();
    cartBody.setMass(100);
    bodies.push_back(&cartBody);
    for (Vector3 at : {Vector3{0, -0.3f, 1}, Vector3{-0.6f, -0.3f, -0.8f}, Vector3{0.6f, -0.3f, -0.8f}}) {
        GameObject& w = GameObject::create("wheel", &cart);
        w.transform().setLocalPosition(at);
        WheelCollider& wc = w.addComponent<WheelCollider>();
        wc.setRadius(0.3f);
        wc.setSuspensionSpring({8000, 800, 0.5f});
        wc.setMotorTorque(40);
    }
    std::vector<float> trace;
    for (int s = 0; s < 200; ++s) {
        rt.runFrame(kDt);
        for (Rigidbody* b : bodies) {
            Vector3 p = b->transform().position();
            Quaternion q = b->transform().rotation();
            // Seven floats per body, with the bodies in the order they were added and the cart
            // last. Seven bodies make 49 floats per step and 9800 in all; the checks at the end of
            // the test index by this layout.
            trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
    }
    return trace;
}
} // namespace

// Bytes are compared because == would treat 0 and -0 as equal and a NaN as different from itself.
// Differences are counted so that a divergence gives one failure rather than thousands.
TEST(RigidbodyDeterminism, TheSameSceneGivesTheSameTrajectoryBitForBit) {
    std::vector<float> a = runScene();
    std::vector<float> b = runScene();
    ASSERT_EQ(a.size(), b.size());
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differing += std::memcmp(&a[i], &b[i], sizeof(float)) != 0;
    EXPECT_EQ(differing, 0u);
    // The scene did something: the boxes fell and the cart rolled.
    EXPECT_LT(a[a.size() - 7 * 7 + 1], 2.0f);
    // In the last step's 49 floats, offset 1 is the height of the first box, which started at
    // exactly 2. The last seven belong to the cart, and offset 2 there is its z, which started at
    // 0.
    EXPECT_GT(a[a.size() - 7 + 2], 1.0f);
}
