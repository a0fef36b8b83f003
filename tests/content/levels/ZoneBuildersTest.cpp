// The table from zone kind to builder: every kind makes its tagged trigger volume and marker;
// the trigger really reports a body flying through it; the route's next ring glows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/levels/ZoneBuilders.h"
#include "content/levels/ZoneKinds.h"
#include "content/props/PropRenderer.h"
#include "content/props/RouteHighlight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks that zone entries become game objects with a trigger box, a tag and, where asked for, a
// marker. A row of the kind table is copied into a level entry, and ZoneBuilders::build turns that
// entry, a pose and an optional parent into the object under test. Each test that builds objects
// makes its own Runtime first. The later tests also run frames: one moves a body through a
// checkpoint, the other hides zones one after another to see the route's glow move on.
ZoneEntry entryOf(const ZoneKind& k) {
    ZoneEntry s;
    // Only the kind is filled in, not the entry's name, so the built object has to fall back to
    // the kind for its name.
    s.kind = std::string(k.name);
    s.size = k.size;
    s.marker = k.marker;
    s.colliderEnabled = k.colliderEnabled;
    return s;
}

TEST(ZoneBuilders, TheTableCoversEveryZoneKindOnce) {
    // Multisets keep duplicates, so a kind with two builders gives {a, a} against {a} and fails.
    std::multiset<std::string_view> kinds, built;
    for (const ZoneKind& k : zoneKinds())
        kinds.insert(k.name);
    for (const ZoneBuilderEntry& e : ZoneBuilders::table())
        built.insert(e.kind);
    EXPECT_EQ(kinds, built);
    // Two equal multisets could still both list a kind twice; the plain set drops repeats, so
    // equal sizes prove each kind is unique.
    EXPECT_EQ(std::set<std::string_view>(kinds.begin(), kinds.end()).size(), kinds.size());
}

TEST(ZoneBuilders, EveryKindBuildsATaggedTriggerVolumeWithItsMarker) {
    engine::Runtime rt;
    GameObject& route = GameObject::create("Route");
    for (const ZoneKind& k : zoneKinds()) {
        ZoneEntry s = entryOf(k);
        // Away from the origin, so a builder that ignored the pose would fail the distance check.
        // The turn is passed in but not compared.
        Pose pose{{10, 50, -20}, engine::Quaternion::euler(0, 30, 0)};
        GameObject& g = ZoneBuilders::build(s, pose, &route);
        EXPECT_EQ(g.name(), k.name);
        EXPECT_EQ(g.tag(), k.name);
        EXPECT_EQ(g.parent(), &route);
        EXPECT_LT(Vector3::distance(g.transform().position(), pose.position), 1e-3f) << k.name;
        auto* box = g.getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << k.name;
        EXPECT_TRUE(box->isTrigger()) << k.name;
        EXPECT_EQ(box->size(), k.size) << k.name;
        EXPECT_EQ(static_cast<bool>(box->enabled), k.colliderEnabled) << k.name;
        GameObject* marker = g.child(ZoneBuilders::kMarkerChild);
        // Checked both ways: a kind with a marker must have the child, and a kind with None must
        // not.
        EXPECT_EQ(marker != nullptr, k.marker != ZoneMarker::None) << k.name;
        if (marker) {
            // An empty child object would pass the check above, so the marker must also have
            // something to draw.
            EXPECT_GT(PropRenderer::triangleCount(*marker), 0) << k.name;
        }
    }
    // The loop only compares each box with its own table row. This pins one row's value: the
    // level's end has to start switched off.
    EXPECT_FALSE(GameObject::findWithTag("levelcomplete")->getComponent<engine::BoxCollider>()->enabled);
}

TEST(ZoneBuilders, NamesMarkersAndSwitchesComeFromTheEntry) {
    engine::Runtime rt;
    ZoneEntry drop = entryOf(*findZoneKind("checkpoint"));
    // A name in the entry replaces the object's name but not its tag, which still tells the kind.
    drop.name = "Drop";
    GameObject& d = ZoneBuilders::build(drop, {}, nullptr);
    EXPECT_EQ(d.name(), "Drop");
    EXPECT_EQ(d.tag(), "checkpoint");

    ZoneEntry hint = entryOf(*findZoneKind("steady"));
    // Marker and switch are changed in the entry, not in the table, so the builder must read them
    // from the entry.
    hint.marker = ZoneMarker::Arrow;
    hint.colliderEnabled = false;
    GameObject& h = ZoneBuilders::build(hint, {}, nullptr);
    EXPECT_NE(h.child(ZoneBuilders::kMarkerChild), nullptr);
    EXPECT_FALSE(h.getComponent<engine::BoxCollider>()->enabled);

    ZoneEntry odd;
    odd.kind = "madeUp";
    odd.size = {5, 5, 5};
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so the old sink goes back right after the
    // build, before log can go out of scope.
    auto old = engine::Log::setSink([&](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    GameObject& o = ZoneBuilders::build(odd, {}, nullptr); // logged, still a volume
    engine::Log::setSink(old);
    EXPECT_EQ(log, std::vector<std::string>{"zone kind \"madeUp\" has no builder; made an invisible volume"});
    EXPECT_EQ(o.tag(), "madeUp");
    EXPECT_TRUE(o.getComponent<engine::BoxCollider>()->isTrigger());
}

// Records the tags of the triggers its object enters.
class TriggerLog : public engine::Behaviour {
  public:
    // Keeps order and repeats, so a trigger reported twice would show up as two tags.
    std::vector<std::string> entered;
    void onTriggerEnter(engine::Collider& other) override { entered.push_back(other.gameObject().tag()); }
};

TEST(ZoneBuilders, ABodyFlyingThroughACheckpointIsReported) {
    engine::Runtime rt;
    rt.scenes().registerScene(0, "test", [](engine::Scene&) {
        ZoneBuilders::build(entryOf(*findZoneKind("checkpoint")), {{0, 50, 100}, {}}, nullptr);
        GameObject& plane = GameObject::create("Plane");
        plane.transform().setPosition({0, 50, 0});
        auto& rb = plane.addComponent<engine::Rigidbody>();
        rb.setIsKinematic(true);
        plane.addComponent<engine::SphereCollider>().setRadius(2.0f);
        plane.addComponent<TriggerLog>();
    });
    rt.scenes().loadScene(0);
    // Looked up by name because the references made in the scene's callback ended with it.
    GameObject* plane = GameObject::find("Plane");
    auto* rb = plane->getComponent<engine::Rigidbody>();
    // Each frame asks for 2 units more along z, so 120 frames aim for about z 240, well past the
    // checkpoint at z 100.
    for (int i = 0; i < 120; ++i) {
        rb->movePosition(plane->transform().position() + Vector3{0, 0, 2.0f});
        rt.runFrame(0.02);
    }
    // The whole list is compared: no report fails, and so does a second one for the same pass.
    EXPECT_EQ(plane->getComponent<TriggerLog>()->entered, std::vector<std::string>{"checkpoint"});
}

TEST(RouteHighlight, TheFirstCheckpointStillToFlyGlows) {
    engine::Runtime rt;
    GameObject& route = GameObject::create("Route");
    auto& highlight = route.addComponent<RouteHighlight>();
    std::vector<GameObject*> zones;
    ZoneBuilders::build(entryOf(*findZoneKind("ClickGear")), {}, &route); // no marker: never the next
    // All the zones share the default pose, so their positions cannot decide which one is next.
    for (int i = 0; i < 3; ++i)
        zones.push_back(&ZoneBuilders::build(entryOf(*findZoneKind("checkpoint")), {}, &route));
    zones.push_back(&ZoneBuilders::build(entryOf(*findZoneKind("completelvl")), {}, &route));
    rt.advanceFrames(1);
    auto glowing = [&](int i) {
        return PropRenderer::glowing(*zones[static_cast<size_t>(i)]->child("Marker"));
    };
    EXPECT_EQ(highlight.next(), zones[0]);
    EXPECT_TRUE(glowing(0));
    EXPECT_FALSE(glowing(1));
    // Passed checkpoints hide themselves; the glow moves on, finally to the finish gate.
    zones[0]->setActive(false);
    // Two go in the same step, so the highlight has to skip from the first straight to the third.
    zones[1]->setActive(false);
    rt.advanceFrames(1);
    EXPECT_EQ(highlight.next(), zones[2]);
    EXPECT_TRUE(glowing(2));
    EXPECT_FALSE(glowing(3));
    zones[2]->setActive(false);
    rt.advanceFrames(1);
    EXPECT_EQ(highlight.next(), zones[3]);
    EXPECT_TRUE(glowing(3));
}

} // namespace
} // namespace content
