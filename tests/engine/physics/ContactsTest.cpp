/*
 * Checks which contact callbacks reach which objects, and how friction, bounce, layers and
 * disabled colliders shape the motion. The tests build objects with the fixture's helpers, attach
 * a ContactLog where callbacks matter, advance the world with steps, and compare the logs or a
 * body's position and speed with worked-out values. One step lasts 0.02 s, so the step counts
 * decide how far things fall or slide. Tests that build several scenes in turn call clearScene
 * after each, because names are reused and leftover objects would add contacts of their own.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"

using namespace physics_test;

namespace {

class ContactsTest : public PhysicsTest {
  protected:
    // A unit ball with a log, dynamic unless told.
    GameObject& ball(const std::string& name, const Vector3& pos, bool gravity = true) {
        GameObject& g = GameObject::create(name);
        g.transform().setPosition(pos);
        g.addComponent<SphereCollider>().setRadius(0.5f);
        // The gravity flag only chooses whether the ball falls; the body is dynamic either way, so
        // a ball without gravity hovers in place yet still makes contacts.
        body(g).setUseGravity(gravity);
        g.addComponent<ContactLog>();
        return g;
    }
    // The object must already carry a ContactLog, because the lookup's result is dereferenced at
    // once.
    static ContactLog& log(GameObject& g) { return *g.getComponent<ContactLog>(); }
};

} // namespace

TEST_F(ContactsTest, DynamicBodyFallingThroughATriggerEntersAndLeavesOnce) {
    GameObject& zone = trigger("zone", {0, 5, 0}, {4, 1, 4});
    zone.addComponent<ContactLog>();
    GameObject& b = ball("ball", {0, 10, 0});
    // 100 steps are 2 s, a fall of about 19.6 m from y = 10. The ball overlaps the zone while its
    // centre is between y = 6 and 4, which lasts several steps, and the exact lists below show
    // that this still gives one enter and one exit.
    steps(100);
    EXPECT_EQ(log(b).events, (std::vector<std::string>{"trigger-enter zone", "trigger-exit zone"}));
    EXPECT_EQ(log(zone).events, (std::vector<std::string>{"trigger-enter ball", "trigger-exit ball"}));
    EXPECT_LT(b.transform().position().y, 0.0f); // a trigger does not stop it
}

TEST_F(ContactsTest, KinematicBodyMovedByCodeRaisesTriggerEventsOnce) {
    // The mover or the volume may be the trigger; two solids raise nothing (neither is dynamic).
    struct Case {
        bool moverTrigger, zoneTrigger;
        int expected;
    } cases[] = {{false, true, 1}, {true, false, 1}, {true, true, 1}, {false, false, 0}};
    for (const Case& c : cases) {
        GameObject& zone = box("zone", {0, 0, 0}, {2, 2, 2});
        zone.getComponent<BoxCollider>()->setIsTrigger(c.zoneTrigger);
        zone.addComponent<ContactLog>();
        GameObject& mover = box("mover", {-6, 0, 0});
        mover.getComponent<BoxCollider>()->setIsTrigger(c.moverTrigger);
        body(mover).setIsKinematic(true);
        mover.addComponent<ContactLog>();
        // 60 moves of 0.2 carry the mover from x = -6 to 6. The boxes overlap while x is within
        // 1.5 of zero, so it starts and ends clear of the zone.
        for (int i = 0; i < 60; ++i) {
            mover.transform().translate({0.2f, 0, 0}, Space::World);
            steps(1);
        }
        SCOPED_TRACE(::testing::Message() << c.moverTrigger << c.zoneTrigger);
        EXPECT_EQ(log(mover).count("trigger-enter zone"), c.expected);
        EXPECT_EQ(log(mover).count("trigger-exit zone"), c.expected);
        EXPECT_EQ(log(zone).count("trigger-enter mover"), c.expected);
        EXPECT_EQ(log(zone).count("trigger-exit mover"), c.expected);
        EXPECT_EQ(log(mover).events.size(), 2u * c.expected);
        clearScene();
    }
}

TEST_F(ContactsTest, TriggersNeedABodyOnOneSide) {
    GameObject& zone = trigger("zone", {0, 0, 0}, {4, 4, 4});
    zone.addComponent<ContactLog>();
    GameObject& rock = box("rock", {0, 0, 0}); // static, inside the volume
    rock.addComponent<ContactLog>();
    GameObject& other = trigger("other zone", {1, 0, 0}, {4, 4, 4});
    other.addComponent<ContactLog>();
    // All three overlap from the start, but none has a Rigidbody, so no pair may report.
    steps(5);
    rock.transform().translate({0.5f, 0, 0}); // a static collider moved by code still has no body
    steps(5);
    EXPECT_TRUE(log(zone).events.empty());
    EXPECT_TRUE(log(rock).events.empty());
    EXPECT_TRUE(log(other).events.empty());
}

TEST_F(ContactsTest, CollisionWithAMeshEntersStaysAndExitsAndFrictionChangesActAtOnce) {
    GameObject& ground = meshGround("runway", 100.0f);
    // The collider shares this object with the test, so the edits further down reach it without
    // setting the material again.
    auto surface = std::make_shared<PhysicsMaterial>();
    surface->dynamicFriction = surface->staticFriction = 0.0f;
    surface->frictionCombine = PhysicsMaterialCombine::Minimum;
    ground.getComponent<MeshCollider>()->setSharedMaterial(surface);
    ground.addComponent<ContactLog>();
    GameObject& crate = box("crate", {0, 0.5f, 0});
    Rigidbody& rb = body(crate, 10.0f);
    crate.addComponent<ContactLog>();
    rb.setVelocity({4, 0, 0});

    steps(25);
    EXPECT_EQ(log(crate).count("enter runway"), 1);
    EXPECT_EQ(log(crate).count("stay runway"), 24); // every step after the first
    EXPECT_EQ(log(ground).count("enter crate"), 1);
    EXPECT_NEAR(rb.velocity().x, 4.0f, 0.05f); // no friction under the minimum rule

    // The shared material changes under a touching pair: the very next steps brake the crate.
    surface->dynamicFriction = surface->staticFriction = 0.5f;
    surface->frictionCombine = PhysicsMaterialCombine::Maximum; // max(0.6, 0.5)
    float before = rb.velocity().x;
    steps(10);
    // Friction slows a body by coefficient times g times time, whatever its mass: 0.6 * 9.81 * 0.2
    // s is about 1.18 m/s. From 4 m/s the crate is still sliding at the end, as the formula
    // requires.
    EXPECT_NEAR(before - rb.velocity().x, 0.6f * 9.81f * 10 * kDt, 0.15f);

    // This reference points into the log's vector, so it is read before the next steps call, which
    // may add entries and move the storage.
    const Collision& c = log(crate).collisions.back();
    EXPECT_EQ(c.gameObject, &ground);
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.transform, &ground.transform());
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f); // from the runway towards the crate
    EXPECT_EQ(c.contacts[0].thisCollider, crate.getComponent<Collider>());
    EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.05f);
    // The ground's log holds the same contact from its own side: the normal is reversed and the
    // other party is the crate's body.
    const Collision& seenByGround = log(ground).collisions.back();
    EXPECT_EQ(seenByGround.rigidbody, &rb);
    EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.0f, 1e-3f);

    rb.transform().setPosition({0, 5, 0}); // lifted away
    steps(2);
    EXPECT_EQ(log(crate).count("exit runway"), 1);
    EXPECT_EQ(log(ground).count("exit crate"), 1);
    EXPECT_EQ(log(crate).events.back(), "exit runway");
}

TEST_F(ContactsTest, AFrictionlessBoxSlidesAlongARunwayOfManyTrianglesWithoutTripping) {
    // A 60 x 2000 runway of 20 m quads; the box crosses a triangle edge every few steps.
    std::vector<Vector3> v;
    std::vector<uint32_t> idx;
    for (int r = 0; r <= 100; ++r)
        for (int c = 0; c <= 3; ++c)
            v.push_back({-30.0f + 20.0f * c, 0, -100.0f + 20.0f * r});
    for (uint32_t r = 0; r < 100; ++r)
        for (uint32_t c = 0; c < 3; ++c) {
            // Rows hold 4 vertices, so a + 4 is the next vertex along z. The first quad has a = 0,
            // b = 1, cc = 4, d = 5 and gives triangles (0, 4, 1) and (1, 4, 5), both wound the
            // same way.
            uint32_t a = r * 4 + c, b = a + 1, cc = a + 4, d = cc + 1;
            idx.insert(idx.end(), {a, cc, b, b, cc, d});
        }
    GameObject::create("runway").addComponent<MeshCollider>().setMesh(v, idx);
    GameObject& belly = box("belly", {5, 0.6f, 0}, {2, 1.2f, 6.4f});
    auto slick = std::make_shared<PhysicsMaterial>();
    slick->dynamicFriction = slick->staticFriction = 0.0f;
    slick->frictionCombine = PhysicsMaterialCombine::Minimum;
    belly.getComponent<Collider>()->setSharedMaterial(slick);
    Rigidbody& rb = body(belly);
    // Lets the box settle before it is pushed, so that landing movement does not count as a trip.
    steps(20);
    rb.setVelocity({0, 0, 80});
    // lowest and highest start on the wrong side of the resting height 0.6, so the first sample
    // replaces both.
    float bounce = 0, spin = 0, lowest = 1, highest = 0;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        bounce = std::max(bounce, std::fabs(rb.velocity().y));
        spin = std::max(spin, rb.angularVelocity().magnitude());
        lowest = std::min(lowest, belly.transform().position().y);
        highest = std::max(highest, belly.transform().position().y);
    }
    EXPECT_NEAR(rb.velocity().z, 80.0f, 0.5f);
    EXPECT_LT(bounce, 0.5f);
    EXPECT_LT(spin, 0.5f);
    // Half the 1.2 height gives a resting centre of 0.6; the limits allow 4 cm of sinking and 2 cm
    // of hopping.
    EXPECT_GT(lowest, 0.56f);
    EXPECT_LT(highest, 0.62f);
    EXPECT_NEAR(belly.transform().position().x, 5.0f, 0.05f);
}

TEST_F(ContactsTest, CallbacksOfAChildColliderReachTheBodysObjectToo) {
    box("ground", {0, -0.5f, 0}, {20, 1, 20}).addComponent<ContactLog>();
    GameObject& plane = GameObject::create("plane");
    plane.transform().setPosition({0, 2, 0});
    Rigidbody& rb = body(plane);
    plane.addComponent<ContactLog>();
    // The collider sits on the child and the Rigidbody on the parent, so the child's box serves as
    // the shape of the parent's body.
    GameObject& belly = GameObject::create("belly", &plane);
    belly.addComponent<BoxCollider>().setSize({2, 0.5f, 2});
    belly.addComponent<ContactLog>();
    steps(60);
    EXPECT_EQ(log(plane).count("enter ground"), 1);
    EXPECT_EQ(log(belly).count("enter ground"), 1);
    GameObject& ground = *GameObject::find("ground");
    ASSERT_EQ(log(ground).count("enter belly"), 1);
    const Collision& c = log(ground).collisions.front();
    // The collider is the child's that touched, while rigidbody and transform lead to the object
    // that owns the body.
    EXPECT_EQ(c.rigidbody, &rb);
    EXPECT_EQ(c.transform, &plane.transform());
    EXPECT_EQ(c.collider, belly.getComponent<Collider>());
    EXPECT_NEAR(plane.transform().position().y, 0.25f, 0.05f); // rests on its child's box

    // Each contact names the part of the body that touches: only the fin is in this volume.
    GameObject& fin = GameObject::create("fin", &plane);
    // The plane rests near y = 0.25, so the fin spans about 1.75 to 2.75 and meets the cloud,
    // which spans 2 to 3. The belly's top is near 0.5, well below it.
    fin.transform().setLocalPosition({0, 2, 0});
    fin.addComponent<BoxCollider>().setSize({0.2f, 1, 1});
    fin.addComponent<ContactLog>();
    GameObject& cloud = trigger("cloud", {0, 2.5f, 0}, {2, 1, 2});
    cloud.addComponent<ContactLog>();
    steps(3);
    EXPECT_EQ(log(fin).count("trigger-enter cloud"), 1);
    EXPECT_EQ(log(belly).count("trigger-enter cloud"), 0);
    EXPECT_EQ(log(plane).count("trigger-enter cloud"), 1);
    EXPECT_EQ(log(cloud).events, (std::vector<std::string>{"trigger-enter fin"}));
    EXPECT_EQ(log(belly).count("stay ground"), log(plane).count("stay ground"));
    EXPECT_EQ(log(fin).count("stay ground"), 0);
}

TEST_F(ContactsTest, LeavingMidContactGivesOneExitToTheSurvivorOnly) {
    // The order matters: values from DeactivateBody on remove the ball, the ones before it act on
    // the other object, and the >= tests below rely on that.
    enum class How { DeactivateOther, DestroyOther, DisableOtherCollider, DeactivateBody, DestroyBody };
    for (bool trig : {false, true})
        for (How how : {How::DeactivateOther, How::DestroyOther, How::DisableOtherCollider,
                        How::DeactivateBody, How::DestroyBody}) {
            GameObject& other =
                trig ? trigger("other", {0, 0, 0}, {4, 4, 4}) : box("other", {0, -0.5f, 0}, {20, 1, 20});
            other.addComponent<ContactLog>();
            // Without gravity the ball stays inside the volume; with it, the ball rests on the
            // box's top at y = 0, its centre at 0.5.
            GameObject& b = ball("ball", trig ? Vector3{0, 0, 0} : Vector3{0, 0.5f, 0}, !trig);
            steps(5);
            std::string kind = trig ? "trigger-" : "";
            SCOPED_TRACE(::testing::Message() << "trigger " << trig << " case " << static_cast<int>(how));
            ASSERT_EQ(log(b).count(kind + "enter other"), 1);
            ContactLog& survivor = how >= How::DeactivateBody ? log(other) : log(b);
            std::string gone = how >= How::DeactivateBody ? "ball" : "other";
            // Counted before the change, so an exit delivered during the call itself is also
            // looked at.
            size_t survivorBefore = survivor.events.size();
            ContactLog& leaver = how >= How::DeactivateBody ? log(b) : log(other);
            size_t leaverBefore = leaver.events.size();
            switch (how) {
            case How::DeactivateOther:
                other.setActive(false);
                break;
            case How::DestroyOther:
                GameObject::destroy(&other);
                break;
            case How::DisableOtherCollider:
                other.getComponent<BoxCollider>()->enabled = false;
                break;
            case How::DeactivateBody:
                b.setActive(false);
                break;
            case How::DestroyBody:
                GameObject::destroy(&b);
                break;
            }
            steps(10);
            std::vector<std::string> after(survivor.events.begin() + static_cast<long>(survivorBefore),
                                           survivor.events.end());
            // One exit, then nothing more from that pair. (A destroy waits for the end of the
            // frame, so the contact may still stay during that frame's step.)
            auto exit = std::find(after.begin(), after.end(), kind + "exit " + gone);
            ASSERT_NE(exit, after.end());
            EXPECT_EQ(std::count(after.begin(), after.end(), kind + "exit " + gone), 1);
            for (auto e = exit + 1; e != after.end(); ++e)
                EXPECT_EQ(e->find(gone), std::string::npos) << *e;
            for (auto e = after.begin(); e != exit; ++e)
                EXPECT_EQ(*e, "stay " + gone);
            // Deactivating an object or disabling its collider leaves no further stay, so here the
            // exit must come first.
            if (how != How::DestroyOther && how != How::DestroyBody) {
                EXPECT_EQ(exit, after.begin());
            }
            bool leaverDestroyed = how == How::DestroyOther || how == How::DestroyBody;
            // A destroyed leaver takes its log with it, so the reference is dead and must not be
            // read.
            if (!leaverDestroyed) {
                EXPECT_EQ(leaver.events.size(), leaverBefore); // the one that left hears nothing
            }
            clearScene();
        }
}

TEST_F(ContactsTest, ACallbackThatSwitchesVolumesOffStopsTheirPendingEnters) {
    // Like a checkpoint that hides itself: the first entered volume switches both off.
    struct HideOnEnter : Component {
        std::vector<GameObject*> volumes;
        void onTriggerEnter(Collider&) override {
            for (GameObject* v : volumes)
                v->setActive(false);
        }
    };
    GameObject& a = trigger("a", {0, 0, 0}, {2, 2, 2});
    GameObject& b = trigger("b", {0, 0, 0}, {2, 2, 2});
    GameObject& mover = ball("mover", {0, 0, 0}, false);
    mover.addComponent<HideOnEnter>().volumes = {&a, &b};
    // The ball overlaps both volumes in the first step, so both enters are due together. The one
    // for a runs first and hides both: b's enter is dropped, and as b was never entered, only a
    // gets an exit.
    steps(5);
    const auto& events = log(mover).events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "trigger-enter a");
    EXPECT_EQ(events[1], "trigger-exit a");
}

TEST_F(ContactsTest, DisabledCollidersAndIgnoredLayersNeitherCollideNorTrigger) {
    GameObject& floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
    floor.getComponent<BoxCollider>()->enabled = false;
    GameObject& zone = trigger("zone", {0, -3, 0}, {4, 1, 4});
    zone.getComponent<BoxCollider>()->enabled = false;
    GameObject& b = ball("ball", {0, 1, 0});
    // 1 s of free fall covers about 4.9 m, enough to carry the ball from y = 1 through the floor
    // and into the zone's space.
    steps(50);
    EXPECT_LT(b.transform().position().y, -3.0f);
    EXPECT_TRUE(log(b).events.empty());

    GameObject& ghostFloor = box("ghost floor", {10, -0.5f, 0}, {4, 1, 4});
    ghostFloor.setLayer(9);
    GameObject& ghost = ball("ghost", {10, 1, 0});
    ghost.setLayer(8);
    Physics::ignoreLayerCollision(8, 9);
    // Set as (8, 9) and asked as (9, 8): the order of the layers does not matter.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 8));
    steps(50);
    EXPECT_LT(ghost.transform().position().y, -3.0f);
    EXPECT_TRUE(log(ghost).events.empty());

    // Enabled again, the floor holds.
    floor.getComponent<BoxCollider>()->enabled = true;
    b.transform().setPosition({0, 1, 0});
    // The ball has kept falling through both runs of 50 steps, so its speed is cleared; otherwise
    // it would meet the floor at some 20 m/s.
    b.getComponent<Rigidbody>()->setVelocity({});
    steps(50);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
}

TEST_F(ContactsTest, BouncinessAndCombineModes) {
    struct Case {
        float a;
        PhysicsMaterialCombine ma;
        float b;
        PhysicsMaterialCombine mb;
        float expected;
    } cases[] = {
        {0.2f, PhysicsMaterialCombine::Average, 0.6f, PhysicsMaterialCombine::Average, 0.4f},
        {0.2f, PhysicsMaterialCombine::Minimum, 0.6f, PhysicsMaterialCombine::Average, 0.2f},
        {0.2f, PhysicsMaterialCombine::Multiply, 0.6f, PhysicsMaterialCombine::Minimum, 0.12f},
        {0.2f, PhysicsMaterialCombine::Multiply, 0.6f, PhysicsMaterialCombine::Maximum, 0.6f},
    };
    // The stronger mode of the pair decides, rising from Average through Minimum and Multiply to
    // Maximum. Multiply against Minimum gives 0.2 * 0.6 = 0.12, and Maximum against Multiply gives
    // 0.6.
    for (const Case& c : cases)
        EXPECT_NEAR(PhysicsMaterial::combine(c.a, c.ma, c.b, c.mb), c.expected, 1e-6f);

    GameObject& floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto rubber = std::make_shared<PhysicsMaterial>();
    rubber->bounciness = 1.0f;
    rubber->bounceCombine = PhysicsMaterialCombine::Maximum;
    floor.getComponent<Collider>()->setSharedMaterial(rubber);
    GameObject& b = ball("ball", {0, 5, 0});
    float peak = 0;
    bool bounced = false;
    for (int i = 0; i < 150; ++i) {
        steps(1);
        float vy = b.getComponent<Rigidbody>()->velocity().y;
        if (vy > 1.0f) bounced = true;
        // Heights count only once the ball has been seen moving up; otherwise the start at y = 5
        // would pass the check by itself. The drop of 4.5 m takes about 0.96 s, so 150 steps (3 s)
        // cover the top of the rebound.
        if (bounced) peak = std::max(peak, b.transform().position().y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(peak, 4.0f);
}
