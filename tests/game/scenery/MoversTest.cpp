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
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenery/AxisRotator.h"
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
