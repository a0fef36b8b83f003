// The spinners and drifters: their rates, their axes, and that a pause stops them all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenery/AxisRotator.h"
#include "game/scenery/Circling.h"
#include "game/scenery/Example.h"
#include "game/scenery/Lighthouse.h"
#include "game/scenery/RotaeLight.h"
#include "game/scenery/RotaeLight1.h"
#include "game/scenery/RotaeLight2.h"
#include "game/scenery/RotaeLight3.h"
#include "game/scenery/RotaeLight4.h"
#include "game/scenery/TranslateOverTime.h"
#include "game/scenery/WaterFallmOVE.h"

using namespace engine;

namespace {

constexpr double kStep = 0.01; // short enough that no spin wraps past 180 degrees

// The signed angle turned about each local axis, from the rotation between two poses.
Vector3 turned(const Quaternion& before, const Quaternion& after) {
    const Vector3 e = (Quaternion::inverse(before) * after).eulerAngles();
    return {Mathf::deltaAngle(0, e.x), Mathf::deltaAngle(0, e.y), Mathf::deltaAngle(0, e.z)};
}

template <class L> Vector3 spinRate(bool noUp) {
    Runtime rt;
    GameObject& g = GameObject::create("Light");
    g.addComponent<L>().NoUP = noUp;
    rt.runFrame(kStep); // start
    const Quaternion before = g.transform().localRotation();
    rt.runFrame(kStep);
    return turned(before, g.transform().localRotation()) / static_cast<float>(kStep);
}

} // namespace

TEST(MoversTest, SpinningLightRates) {
    struct Case {
        const char* light;
        bool noUp;
        Vector3 degPerSecond; // about the light's own x, y, z
        std::function<Vector3(bool)> rate;
    };
    const Case cases[] = {
        {"RotaeLight", false, {0, 30, 0}, spinRate<RotaeLight>},
        {"RotaeLight", true, {0, 0, 800}, spinRate<RotaeLight>},
        {"RotaeLight1", false, {0, 30, 0}, spinRate<RotaeLight1>},
        {"RotaeLight1", true, {0, 800, 0}, spinRate<RotaeLight1>}, // from identity: no wobble yet
        {"RotaeLight2", true, {800, 0, 0}, spinRate<RotaeLight2>},
        {"RotaeLight3", false, {0, 0, 50}, spinRate<RotaeLight3>},
        {"RotaeLight3", true, {0, 0, -50}, spinRate<RotaeLight3>},
        {"RotaeLight4", false, {0, 0, 2000}, spinRate<RotaeLight4>},
        {"RotaeLight4", true, {0, 0, -200}, spinRate<RotaeLight4>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.light) + (c.noUp ? " NoUP" : ""));
        const Vector3 r = c.rate(c.noUp);
        EXPECT_NEAR(r.x, c.degPerSecond.x, 1.0f);
        EXPECT_NEAR(r.y, c.degPerSecond.y, 1.0f);
        EXPECT_NEAR(r.z, c.degPerSecond.z, 1.0f);
    }
}

TEST(MoversTest, PauseStopsEveryMoverAndSpinner) {
    Runtime rt;
    GameObject& g = GameObject::create("Movers");
    g.addComponent<RotaeLight4>();
    g.addComponent<Lighthouse>();
    g.addComponent<AxisRotator>().Axis = {10, 20, 30};
    g.addComponent<TranslateOverTime>();
    GameObject& fall = GameObject::create("Waterfall");
    auto& ren = fall.addComponent<MeshRenderer>();
    ren.setMaterial(Material::create("Water"));
    fall.addComponent<WaterFallmOVE>();
    rt.advanceFrames(5, 0.02);
    const Vector3 p = g.transform().position();
    const Quaternion q = g.transform().rotation();
    const Vector2 uv = ren.material()->mainTextureOffset();
    EXPECT_GT(uv.x, 0.0f);
    Time::setTimeScale(0.0f);
    rt.advanceFrames(20, 0.02);
    EXPECT_EQ(g.transform().position(), p);
    EXPECT_NEAR(turned(q, g.transform().rotation()).magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(ren.material()->mainTextureOffset(), uv);
    Time::setTimeScale(1.0f);
    rt.advanceFrames(1, 0.02);
    EXPECT_NE(g.transform().position(), p);
}

TEST(MoversTest, DriftFollowsTheObjectsOwnAxes) {
    Runtime rt;
    GameObject& g = GameObject::create("Drifter");
    g.transform().setEulerAngles({0, 90, 0});
    g.addComponent<TranslateOverTime>().velocity = {0, 0, 2};
    rt.advanceFrames(50, 0.02);
    EXPECT_NEAR(g.transform().position().x, 2.0f, 1e-3f); // its forward is the world's +x
    EXPECT_NEAR(g.transform().position().z, 0.0f, 1e-3f);
}

TEST(MoversTest, ExampleKeepsItsTextureAtTheOrigin) {
    Runtime rt;
    GameObject& g = GameObject::create("Scroller");
    auto& ex = g.addComponent<Example>();
    ex.image = Material::create("Banner");
    ex.image->setMainTextureOffset({0.3f, 0.7f});
    ex.offset = 4.0f;
    rt.advanceFrames(100, 0.02);
    EXPECT_EQ(ex.image->mainTextureOffset(), Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(ex.offset, 0.0f);
}

// A run nobody watches (the headless program) leaves out motion only the eye sees, but a mover
// carrying something that collides still moves, and particles keep their cycle without any.
TEST(MoversTest, NobodyWatchingLeavesOutOnlyWhatIsSeen) {
    Runtime rt;
    rt.setWatched(false);
    GameObject& seen = GameObject::create("Lamps and birds");
    seen.addComponent<RotaeLight4>();
    seen.addComponent<Lighthouse>();
    seen.addComponent<AxisRotator>().Axis = {10, 20, 30};
    seen.addComponent<TranslateOverTime>();
    GameObject& flier = GameObject::create("Flier");
    flier.addComponent<TranslateOverTime>();
    flier.addComponent<AxisRotator>().Axis = {0, 20, 0};
    GameObject& body = GameObject::create("Body", &flier);
    body.addComponent<BoxCollider>();
    GameObject& fall = GameObject::create("Waterfall");
    auto& ren = fall.addComponent<MeshRenderer>();
    ren.setMaterial(Material::create("Water"));
    fall.addComponent<WaterFallmOVE>();
    GameObject& sparks = GameObject::create("Sparks");
    auto& ps = sparks.addComponent<ParticleSystem>();
    ps.setDuration(0.5f);
    ps.setLoop(false);
    ps.setEmissionRate(100.0f);
    ps.addBurst(0.0f, 10);
    ps.play();

    rt.advanceFrames(10, 0.02);
    EXPECT_EQ(seen.transform().position(), Vector3::zero());
    EXPECT_EQ(seen.transform().rotation(), Quaternion::identity());
    EXPECT_EQ(ren.material()->mainTextureOffset(), Vector2(0.0f, 0.0f));
    EXPECT_NE(flier.transform().position(), Vector3::zero());
    EXPECT_NE(flier.transform().rotation(), Quaternion::identity());
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isEmitting());
    rt.advanceFrames(20, 0.02);
    EXPECT_FALSE(ps.isEmitting()); // its cycle ended on time

    rt.setWatched(true); // a window again: everything takes up its motion
    rt.advanceFrames(2, 0.02);
    EXPECT_NE(seen.transform().position(), Vector3::zero());
    EXPECT_GT(ren.material()->mainTextureOffset().x, 0.0f);
}

namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector2 uv;
};

Pose poseOf(GameObject& g) {
    auto* r = g.getComponent<MeshRenderer>();
    return {g.transform().position(), g.transform().rotation(),
            r ? r->material()->mainTextureOffset() : Vector2(0.0f, 0.0f)};
}

// A mover 400 m in front of a camera at the origin (behind it while the camera looks away),
// with a renderer of its own.
GameObject& moverInView(const std::function<void(GameObject&)>& add) {
    GameObject& g = GameObject::create("Mover");
    g.transform().setPosition({0, 0, 400});
    auto& ren = g.addComponent<MeshRenderer>();
    ren.setMaterial(Material::create("Look"));
    add(g);
    return g;
}

// Frames of 1/60 s: `first` with the camera looking at the mover, `away` looking the other way,
// `after` looking at it again. `whileAway` gets the pose it kept while out of sight.
Pose run(const std::function<void(GameObject&)>& add, int first, int away, int after,
         Pose* whileAway = nullptr) {
    Runtime rt;
    GameObject& eye = GameObject::create("Eye");
    eye.addComponent<Camera>().setFarClipPlane(2000.0f);
    GameObject& g = moverInView(add);
    constexpr double dt = 1.0 / 60.0;
    rt.advanceFrames(first, dt);
    const Pose left = poseOf(g);
    eye.transform().setEulerAngles({0, 180, 0});
    rt.advanceFrames(away, dt);
    if (whileAway) {
        *whileAway = poseOf(g);
        EXPECT_EQ(whileAway->position, left.position);
        EXPECT_EQ(whileAway->rotation, left.rotation);
        EXPECT_EQ(whileAway->uv, left.uv);
    }
    eye.transform().setEulerAngles({0, 0, 0});
    rt.advanceFrames(after, dt);
    return poseOf(g);
}

float degreesBetween(const Quaternion& a, const Quaternion& b) {
    return turned(a, b).magnitude();
}

} // namespace

// What only the eye sees stops while no camera sees it and, back in view, stands where it would
// have stood had it moved all along: lamps and beacons at their rates, the lighthouse, a turn
// about one axis, a flock's circle, the waterfall's scroll.
TEST(MoversTest, OutOfSightMoversWaitAndCatchUpWhenSeenAgain) {
    struct Case {
        const char* mover;
        std::function<void(GameObject&)> add;
        float metres; // how near the flock's catch-up flies to the frame by frame flight
    };
    const Case cases[] = {
        {"RotaeLight", [](GameObject& g) { g.addComponent<RotaeLight>(); }, 0},
        {"RotaeLight NoUP", [](GameObject& g) { g.addComponent<RotaeLight>().NoUP = true; }, 0},
        {"RotaeLight1", [](GameObject& g) { g.addComponent<RotaeLight1>(); }, 0},
        {"RotaeLight3 NoUP", [](GameObject& g) { g.addComponent<RotaeLight3>().NoUP = true; }, 0},
        {"RotaeLight4", [](GameObject& g) { g.addComponent<RotaeLight4>(); }, 0},
        {"RotaeLight4 NoUP", [](GameObject& g) { g.addComponent<RotaeLight4>().NoUP = true; }, 0},
        {"Lighthouse", [](GameObject& g) { g.addComponent<Lighthouse>(); }, 0},
        {"AxisRotator",
         [](GameObject& g) {
             g.addComponent<AxisRotator>().Axis = {0, 0, -75};
         },
         0},
        {"flock circling",
         [](GameObject& g) {
             g.addComponent<TranslateOverTime>().velocity = {0, 0, 14};
             g.addComponent<AxisRotator>().Axis = {0, 7, 0};
         },
         0.3f},
        {"flock circling the other way, rotator first",
         [](GameObject& g) {
             g.addComponent<AxisRotator>().Axis = {0, -9, 0};
             g.addComponent<TranslateOverTime>().velocity = {0, 0, 12};
         },
         0.3f},
        {"WaterFallmOVE", [](GameObject& g) { g.addComponent<WaterFallmOVE>(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mover);
        // In view all along, against 40 frames in view, 170 looking away, 30 back in view.
        const Pose all = run(c.add, 240, 0, 0);
        Pose away;
        const Pose back = run(c.add, 40, 170, 30, &away);
        const Pose start = run(c.add, 0, 0, 0);
        EXPECT_GT(degreesBetween(start.rotation, away.rotation) +
                      (away.position - start.position).magnitude() + (away.uv - start.uv).magnitude(),
                  0.01f); // it did move before it went out of sight
        EXPECT_NEAR((back.position - all.position).magnitude(), 0.0f, c.metres + 1e-3f);
        EXPECT_LT(degreesBetween(back.rotation, all.rotation), 0.05f);
        EXPECT_NEAR((back.uv - all.uv).magnitude(), 0.0f, 1e-4f);
    }
}

// Out of every camera's view, what collides still moves, and what turns about several axes at
// once or drifts in a straight line keeps going (where it would be cannot be told otherwise).
TEST(MoversTest, OutOfSightMoversThatCannotWaitKeepGoing) {
    Runtime rt;
    GameObject& eye = GameObject::create("Eye");
    eye.addComponent<Camera>();
    eye.transform().setEulerAngles({0, 180, 0});
    GameObject& flier = moverInView([](GameObject& g) {
        g.addComponent<TranslateOverTime>().velocity = {0, 0, 14};
        g.addComponent<AxisRotator>().Axis = {0, 7, 0};
    });
    GameObject::create("Body", &flier).addComponent<BoxCollider>();
    GameObject& tumbler = moverInView([](GameObject& g) {
        g.addComponent<AxisRotator>().Axis = {10, 20, 30};
    });
    GameObject& drifter = moverInView([](GameObject& g) { g.addComponent<TranslateOverTime>(); });
    const Pose f = poseOf(flier), t = poseOf(tumbler), d = poseOf(drifter);
    rt.advanceFrames(10, 0.02);
    EXPECT_GT((poseOf(flier).position - f.position).magnitude(), 1.0f);
    EXPECT_GT(degreesBetween(t.rotation, poseOf(tumbler).rotation), 1.0f);
    EXPECT_GT((poseOf(drifter).position - d.position).magnitude(), 0.1f);
}

// The flock's flight in one step lands where the frame by frame flight does.
TEST(MoversTest, CirclingInOneStepFliesTheCircle) {
    Runtime rt;
    GameObject& a = GameObject::create("Stepped");
    GameObject& b = GameObject::create("AtOnce");
    for (GameObject* g : {&a, &b}) {
        g->transform().setPosition({5, 40, -3});
        g->transform().setEulerAngles({0, 30, 0});
    }
    const Vector3 v{0, 0, 14}, w{0, 7, 0};
    EXPECT_TRUE(scenery::Circling::closes(v, w));
    EXPECT_FALSE(scenery::Circling::closes({0, 1, 14}, w)); // a climbing spiral
    EXPECT_FALSE(scenery::Circling::closes(v, {1, 7, 0}));
    EXPECT_NEAR(scenery::Circling::radius(v, w), 14.0f / (7.0f * Mathf::Deg2Rad), 1e-3f);
    const Vector3 centre = scenery::Circling::centre(a.transform(), v, w);
    constexpr float dt = 1.0f / 600.0f;
    for (int i = 0; i < 600 * 20; ++i) {
        a.transform().translate(v * dt, Space::Self);
        a.transform().rotate(w * dt);
    }
    scenery::Circling::fly(b.transform(), v, w, 20.0);
    EXPECT_NEAR((a.transform().position() - b.transform().position()).magnitude(), 0.0f, 0.05f);
    EXPECT_NEAR(Vector3::distance(b.transform().position(), centre), scenery::Circling::radius(v, w), 0.01f);
    EXPECT_LT(degreesBetween(a.transform().rotation(), b.transform().rotation()), 0.05f);
}
