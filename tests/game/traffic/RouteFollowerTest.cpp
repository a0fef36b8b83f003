// The flight of the route followers along their waypoints, their sensors and their zones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/manager2.h"
#include "game/traffic/TrafficController.h"
#include "game/traffic/newtrafficrace.h"

using namespace engine;

namespace {

// A power of two, so the frame time is exact in binary and 64 frames add up to one second without
// rounding drift.
constexpr double kFrame = 1.0 / 64.0;

// Builds a scene in a fixed order: the waypoints go under a group, a sleeping follower is pointed
// at that group, the test adjusts its fields, and only then does wake() let it start.
class RouteFollowerTest : public ::testing::Test {
  protected:
    Runtime rt;

    // This speed is static and shared by the newtrafficrace followers, so a value changed in one
    // test would otherwise carry over into the next.
    void SetUp() override { newtrafficrace::carSpeed = 300.2f; }

    GameObject& waypoint(GameObject& parent, const std::string& name, Vector3 at) {
        GameObject& w = GameObject::create(name, &parent);
        w.transform().setPosition(at);
        return w;
    }

    // A follower, built inactive so that a test sets its fields before it wakes.
    template <class T> T& follower(GameObject& group, Vector3 at = {}, const char* name = "Follower") {
        GameObject& g = GameObject::create(name);
        g.setActive(false);
        g.setTag("traffic");
        g.transform().setPosition(at);
        auto& f = g.addComponent<T>();
        f.PathGroup = group.ref();
        return f;
    }

    static void wake(RouteFollower& f) { f.gameObject().setActive(true); }
    void frames(int n) { rt.advanceFrames(n, kFrame); }
    // Empties the scene between the rows of a table. The roots are gathered in a list first, so
    // nothing is destroyed while allGameObjects() is being walked; children go with their root.
    // The closing frame gives the engine a chance to finish the removal before the next row builds
    // its objects.
    void clearScene() {
        std::vector<GameObject*> roots;
        for (GameObject* g : allGameObjects())
            if (g && !g->parent()) roots.push_back(g);
        for (GameObject* g : roots)
            GameObject::destroy(g);
        rt.runFrame(0.02);
    }
};

// An empty reference becomes "?", so a lost waypoint shows up as a readable mismatch in the
// comparison instead of a crash.
std::vector<std::string> names(const RouteFollower& f) {
    std::vector<std::string> out;
    for (const auto& w : f.path)
        out.push_back(w ? w->name() : "?");
    return out;
}

} // namespace

// The order is depth first: a waypoint comes before its own children, and those come before its
// next sibling, hence B, B1, B2, B2a and then C. The group object itself is not part of the route.
// No frame runs between wake() and the check, so the path has to be complete as soon as the
// follower is activated.
TEST_F(RouteFollowerTest, PathIsTheGroupsActiveDescendantsInHierarchyOrder) {
    GameObject& group = GameObject::create("Group");
    waypoint(group, "A", {});
    GameObject& b = waypoint(group, "B", {});
    waypoint(b, "B1", {});
    GameObject& b2 = waypoint(b, "B2", {});
    waypoint(b2, "B2a", {});
    GameObject& off = waypoint(group, "Off", {});
    waypoint(off, "UnderOff", {}); // under an inactive waypoint: not on the route either
    off.setActive(false);
    waypoint(group, "C", {});
    auto& f = follower<TrafficController>(group);
    wake(f);
    EXPECT_EQ(names(f), (std::vector<std::string>{"A", "B", "B1", "B2", "B2a", "C"}));
    EXPECT_TRUE(f.drawRay);

    GameObject& empty = GameObject::create("Empty");
    auto& lonely = follower<newtrafficrace>(empty);
    wake(lonely);
    EXPECT_TRUE(lonely.path.empty());
}

// In the first three rows the follower stands at the last waypoint, index 2, and the next index is
// RestartingPoint: 0, 1 or 2 itself. The fourth row starts at index 0 and must end at 1. Since the
// waypoints are 1 m apart and all within reach, a follower that passed several in one frame would
// end beyond 1 there.
TEST_F(RouteFollowerTest, ArrivalPassesOneWaypointAFrameAndWrapsToRestartingPoint) {
    struct Case {
        int restart;
        int waypoints;
        int startAt;
        int expected; // index after one frame at the last waypoint
    } cases[] = {{0, 3, 2, 0}, {1, 3, 2, 1}, {2, 3, 2, 2}, {0, 3, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "restart " << c.restart << " start " << c.startAt);
        GameObject& group = GameObject::create("Group");
        // Every waypoint inside the arrival radius of the follower.
        for (int i = 0; i < c.waypoints; ++i)
            waypoint(group, "W" + std::to_string(i), {0, 0, static_cast<float>(i)});
        auto& f = follower<TrafficController>(group, {0, 0, static_cast<float>(c.startAt)});
        f.RestartingPoint = c.restart;
        f.currentPathObject = c.startAt;
        // With no speed the follower stays put, so a change of index can only come from the
        // arrival check.
        f.carSpeed = 0.0f;
        wake(f);
        frames(1);
        EXPECT_EQ(f.currentPathObject, c.expected);
        clearScene();
    }
}

// Two waypoints make 0 and 1 the valid indices, so a RestartingPoint of 5 lies outside the path.
// The second half uses a group without any waypoint. Both followers have a target speed of 50, so
// it is not a lack of speed that keeps them in place.
TEST_F(RouteFollowerTest, EmptyRouteOrBadRestartingPointLeavesTheFollowerWhereItIs) {
    GameObject& group = GameObject::create("Group");
    waypoint(group, "W0", {0, 0, 1});
    waypoint(group, "W1", {0, 0, 100});
    auto& f = follower<TrafficController>(group);
    f.RestartingPoint = 5;
    f.currentPathObject = 1;
    f.carSpeed = 50.0f;
    f.transform().setPosition({0, 0, 100}); // at the last waypoint: the wrap goes nowhere
    wake(f);
    frames(10);
    EXPECT_EQ(f.transform().position(), Vector3(0, 0, 100));

    GameObject& empty = GameObject::create("Empty");
    auto& g = follower<TrafficController>(empty, {3, 4, 5});
    g.carSpeed = 50.0f;
    wake(g);
    frames(10);
    EXPECT_EQ(g.transform().position(), Vector3(3, 4, 5));
}

// The speed closes in on its target at a rate of 0.4 per second, the inverse of 2.5 s. From rest
// toward 100 that gives about 33 after one second and about 80 after four. The waypoint is 100 km
// away, so no arrival disturbs the run.
TEST_F(RouteFollowerTest, SpeedFollowsItsTargetWithATimeConstantOfTwoAndAHalfSeconds) {
    GameObject& group = GameObject::create("Group");
    waypoint(group, "Far", {0, 0, 100000});
    auto& f = follower<TrafficController>(group);
    f.carSpeed = 100.0f;
    wake(f);
    for (int second = 1; second <= 4; ++second) {
        frames(64);
        const float expected = 100.0f * (1.0f - std::exp(-0.4f * static_cast<float>(second)));
        EXPECT_NEAR(f.currentSpeed, expected, 0.01f * expected) << "after " << second << " s";
    }
}

TEST_F(RouteFollowerTest, BrakingStopsAtOnceAndTheSpeedComesBackSlowly) {
    GameObject& group = GameObject::create("Group");
    waypoint(group, "Far", {0, 0, 100000});
    struct Case {
        bool useBrakeLights;
        bool lightsWhileBraking;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useBrakeLights);
        auto& f = follower<TrafficController>(group);
        GameObject& light = GameObject::create("BrakeLight");
        f.brakeLights = {light.ref()};
        f.useBrakeLights = c.useBrakeLights;
        // Target and current speed start equal, so the follower cruises from its first frame and
        // the brake is the only cause of a change.
        f.carSpeed = 100.0f;
        f.currentSpeed = 100.0f;
        wake(f);
        frames(1);
        EXPECT_FALSE(light.activeSelf()); // cruising: the lights go out whatever the setting
        f.ApplyBrakes = true;
        const Vector3 at = f.transform().position();
        frames(1);
        EXPECT_EQ(f.currentSpeed, 0.0f);
        EXPECT_EQ(f.transform().position(), at);
        EXPECT_EQ(light.activeSelf(), c.lightsWhileBraking);
        f.ApplyBrakes = false;
        frames(1);
        // One frame from standstill gains 100 * 0.4 / 64 = 0.625.
        EXPECT_NEAR(f.currentSpeed, 100.0f * 0.4f * static_cast<float>(kFrame), 1e-3f);
        EXPECT_FALSE(light.activeSelf());
        frames(64);
        // After 65 frames the curve 100 * (1 - exp(-0.4 t)) stands at about 33.4, just under this
        // limit.
        EXPECT_LT(f.currentSpeed, 35.0f); // a second later it is still well short of 100
        // The group is shared by both rows, so only the follower and its light are removed here
        // and clearScene() is not used.
        GameObject::destroy(&f.gameObject());
        GameObject::destroy(&light);
        frames(1);
    }
}

TEST_F(RouteFollowerTest, NeverOvershootsAWaypointAndKeepsItsNoseLevelOnAClimb) {
    GameObject& group = GameObject::create("Group");
    waypoint(group, "Up", {0, 300, 400});
    auto& f = follower<TrafficController>(group);
    f.carSpeed = 5000.0f;
    f.currentSpeed = 5000.0f;
    f.DistanceFromWaypoint = 1.0f;
    wake(f);
    frames(1); // 78 m in a frame: still short of the waypoint 500 m away
    // With the first one this makes 21 frames, which at 78 m each could cover about 1,640 m.
    // Ending within a centimetre of the waypoint therefore means that the step is cut to the
    // distance left.
    frames(20);
    EXPECT_LT(Vector3::distance(f.transform().position(), {0, 300, 400}), 1e-2f);
    EXPECT_EQ(f.currentPathObject, 0);

    // Climbing 3 in 4 toward a waypoint to the east: the nose turns east and stays level.
    GameObject& climb = GameObject::create("Climb");
    waypoint(climb, "Steep", {4000, 3000, 0});
    auto& g = follower<TrafficController>(climb);
    g.carSpeed = 10.0f;
    g.damping = 2.0f;
    wake(g);
    // Ten checks, half a second apart, cover the turn while it is under way as well as its end. A
    // rotation whose x and z parts are zero turns about the vertical axis only, so any pitch or
    // roll on the way would show.
    for (int i = 0; i < 10; ++i) {
        frames(32);
        const Quaternion q = g.transform().rotation();
        EXPECT_NEAR(q.x, 0.0f, 1e-5f);
        EXPECT_NEAR(q.z, 0.0f, 1e-5f);
    }
    // At 10 m/s the follower covers at most 50 m of the 5,000 m in these 5 s, so the bearing of
    // the waypoint stays due east.
    EXPECT_NEAR(g.transform().forward().x, 1.0f, 0.02f);
    EXPECT_NEAR(g.transform().forward().y, 0.0f, 1e-5f);
}

namespace {

class SensorTest : public RouteFollowerTest {
  protected:
    // Places a 1 m cube for the rays to hit. A body, where asked for, is kinematic, so gravity and
    // contacts do not move the obstacle out of the ray's way.
    GameObject& solid(const std::string& name, const std::string& tag, Vector3 at, bool withBody = false) {
        GameObject& g = GameObject::create(name);
        g.setTag(tag);
        g.transform().setPosition(at);
        g.addComponent<BoxCollider>().setSize({1, 1, 1});
        if (withBody) g.addComponent<Rigidbody>().setIsKinematic(true);
        return g;
    }
};

} // namespace

TEST_F(SensorTest, FirstRayThatHitsDecidesAndOnlyTrafficOrThePlayerBrakes) {
    // The follower looks along +z from the origin; its side rays start 10 m left and right.
    enum Place { None, Centre, Left, Right };
    struct Obstacle {
        Place place;
        const char* tag;
        bool body;
    };
    // Each row gives the brake state before and after one frame. The two rows without side rays
    // start from opposite states and keep them, which shows that the sensors leave ApplyBrakes
    // alone in that case. The terrain rows differ in the same way: an untagged hit neither sets
    // nor releases the brakes.
    struct Case {
        const char* what;
        std::vector<Obstacle> obstacles;
        bool brakesBefore;
        bool colliding;
        bool withSideRays;
        bool brakesAfter;
    } cases[] = {
        {"clear way releases", {}, true, false, true, false},
        {"clear way while colliding holds", {}, true, true, true, true},
        {"traffic ahead", {{Centre, "traffic", true}}, false, false, true, true},
        {"player on the left ray", {{Left, "Player", false}}, false, false, true, true},
        {"traffic on the right ray", {{Right, "traffic", true}}, false, false, true, true},
        {"terrain ahead hides traffic on the left",
         {{Centre, "Untagged", false}, {Left, "traffic", true}},
         false,
         false,
         true,
         false},
        {"terrain ahead keeps braking", {{Centre, "Untagged", false}}, true, false, true, true},
        {"untagged part of a traffic body", {{Centre, "traffic", true}}, false, false, true, true},
        {"no side rays: nothing changes", {{Centre, "traffic", true}}, false, false, false, false},
        {"no side rays, clear way: still braking", {}, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& group = GameObject::create("Group");
        auto& f = follower<TrafficController>(group);
        // All layers are included, so the tag of what is hit decides the outcome and not its
        // layer.
        f.layer = LayerMask(~0);
        f.ApplyBrakes = c.brakesBefore;
        f.Colliding = c.colliding;
        // The group has no waypoints and the speed is zero: the follower stays at the origin
        // facing +z, and the rays keep pointing where the obstacles are.
        f.carSpeed = 0.0f;
        if (c.withSideRays) {
            GameObject& left = GameObject::create("LeftRay");
            left.transform().setPosition({-10, 0, 0});
            GameObject& right = GameObject::create("RightRay");
            right.transform().setPosition({10, 0, 0});
            f.LeftRaycastPosition = left.ref();
            f.RightRaycastPosition = right.ref();
        }
        for (const Obstacle& o : c.obstacles) {
            // Each obstacle stands 4 m ahead of the start of its ray, so with a 1 m cube the near
            // face is at 3.5 m. The 10 m spacing keeps a cube on one ray clear of the other two.
            const float x = o.place == Left ? -10.0f : o.place == Right ? 10.0f : 0.0f;
            GameObject& g = solid("Obstacle", o.tag, {x, 0, 4}, o.body);
            // The row is recognised by its text, so a change of wording in the table has to be
            // repeated here; otherwise the tagged cube itself is hit and the child is never built.
            if (std::string(c.what) == "untagged part of a traffic body") {
                // The hit collider sits on an untagged child; its body's object is the traffic.
                g.getComponent<BoxCollider>()->enabled = false;
                GameObject& part = GameObject::create("Wing", &g);
                part.addComponent<BoxCollider>().setSize({1, 1, 1});
            }
        }
        rt.runFrame(0.02); // the obstacles' bodies join the world at a physics step
        wake(f);
        rt.runFrame(0.02);
        EXPECT_EQ(f.ApplyBrakes, c.brakesAfter);
        if (c.withSideRays) {
            EXPECT_EQ(f.Raycast2Direction, Vector3::forward());
            EXPECT_EQ(f.Raycast3Direction, Vector3::forward());
        }
        clearScene();
    }
}
