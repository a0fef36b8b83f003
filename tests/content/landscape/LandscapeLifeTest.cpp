// The life of every landscape: beacons at each runway, its shore and mountain features, the
// spawners' birds and herds, the scenery aircraft's crash, and pull-up zones clear of the
// runways.
#include <gtest/gtest.h>

#include <string>

#include "content/landscape/LandscapeCatalog.h"
#include "content/landscape/LandscapeInfo.h"
#include "content/landscape/LandscapeLife.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "game/scenery/RotaeLight4.h"
#include "game/state/SceneNames.h"
#include "game/traffic/DemoController.h"
#include "game/traffic/PlaneMovement.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

// Runs each test on one landscape, whose name is the test parameter and also the name of both its
// scene and its root object.
class LandscapeLifeTest : public ::testing::TestWithParam<std::string> {
  protected:
    engine::Runtime rt;
    void SetUp() override {
        // Stored before the scene loads, because the bird and herd counts expected below are those
        // of career level 0.
        engine::Prefs::setInt("WhichLevel", 0);
        registerLandscapes(rt.scenes());
        rt.scenes().loadScene(GetParam());
        rt.advanceFrames(1);
    }
    const LandscapeLayout& layout() { return LandscapeInfo::current()->layout(); }
    GameObject* life() { return GameObject::find(GetParam())->child("Life"); }
};

TEST_P(LandscapeLifeTest, EveryAirfieldHasItsBeaconsAndTheFeaturesTheirPlaces) {
    const LandscapeLayout& L = layout();
    EXPECT_EQ(life()->getComponentsInChildren<RotaeLight4>().size(), 2 * L.runways.size());
    // Both anchors are optional, and the equalities work both ways: a landscape without "sea" must
    // also have no lighthouse.
    const bool sea = L.anchor("sea").has_value(), peak = L.anchor("peak").has_value();
    EXPECT_EQ(life()->child("Lighthouse") != nullptr, sea);
    EXPECT_EQ(life()->child("Waterfall") != nullptr, peak);
    // Career level 0: the three bird spawners place four flocks; three herds graze.
    EXPECT_EQ(GameObject::findObjectsOfType<DemoController>().size(), 3u * 4u);
    int flocks = 0;
    for (GameObject* g : engine::allGameObjects())
        flocks += g->name() == "Flock";
    EXPECT_EQ(flocks, 4);
}

TEST_P(LandscapeLifeTest, PullUpZonesLieLowAndClearOfTheRunways) {
    const LandscapeLayout& L = layout();
    for (GameObject* z : GameObject::findGameObjectsWithTag(tags::AutoflyingTrig)) {
        const Vector3 p = z->transform().position();
        auto* box = z->getComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->isTrigger());
        // Centre plus half the box's height is its top, so a box 30 high centred 15 above the
        // ground reaches 30 and passes.
        EXPECT_LE(p.y + box->size().y * 0.5f - L.groundHeight(p.x, p.z), 30.5f);
        // Heights are zeroed to measure along the ground. For a runway 1000 long the zone's centre
        // must be over 1100 from the midpoint, which leaves 600 beyond either end.
        for (const Runway& r : L.runways)
            EXPECT_GT(Vector3::distance({p.x, 0, p.z}, {r.mid().x, 0, r.mid().z}),
                      r.length() * 0.5f + 600.0f);
    }
}

TEST_P(LandscapeLifeTest, SceneryAircraftCrashesIntoItsSiteAndVanishes) {
    auto* plane = GameObject::findObjectOfType<PlaneMovement>();
    ASSERT_NE(plane, nullptr);
    // Fetched before the crash and kept, so the blast has to be an object that is switched on
    // later, not one created on impact.
    GameObject* blast = life()->child("CrashSite/Blast");
    ASSERT_NE(blast, nullptr);
    // Stops two seconds short of the flight's end, when nothing may have happened yet; the five
    // seconds run afterwards end about three seconds past it.
    rt.advanceFrames(static_cast<int>((LandscapeLife::kSceneryAircraftFlight - 2.0f) * 60.0f), 1.0 / 60.0);
    EXPECT_FALSE(blast->activeSelf());
    EXPECT_TRUE(plane->ren->enabled);
    rt.advanceFrames(5 * 60, 1.0 / 60.0);
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_FALSE(plane->ren->enabled);
}

INSTANTIATE_TEST_SUITE_P(All, LandscapeLifeTest, ::testing::ValuesIn(LandscapeCatalog::names()),
                         [](const auto& p) { return p.param; });

} // namespace
} // namespace content
