#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"

using namespace physics_test;

namespace {

class RaycastTest : public PhysicsTest {
  protected:
    GameObject& onLayer(GameObject& g, const char* layer) {
        g.setLayer(LayerMask::nameToLayer(layer));
        return g;
    }
    // A terrain with gentle hills whose corner sits at `corner`.
    TerrainCollider& hills(const Vector3& corner) {
        GameObject& g = GameObject::create("terrain");
        g.transform().setPosition(corner);
        std::vector<float> h;
        for (int z = 0; z < 5; ++z)
            for (int x = 0; x < 9; ++x)
                h.push_back(5.0f + 4.0f * std::sin(0.7f * x) * std::cos(0.9f * z));
        TerrainCollider& t = g.addComponent<TerrainCollider>();
        t.setHeights(9, 5, h, {64, 20, 32});
        return t;
    }
};

} // namespace

TEST_F(RaycastTest, LayerMaskTriggersAndMaxDistancePickTheHit) {
    onLayer(box("ignored", {0, 0, 3}), "Ignore Raycast");
    box("near", {0, 0, 5});
    onLayer(box("water", {0, 0, 10}), "Water");
    trigger("volume", {0, 0, 2}, {1, 1, 1});
    struct Case {
        int mask;
        float maxDistance;
        QueryTriggerInteraction triggers;
        const char* expected; // nullptr: no hit
        float distance;
    } cases[] = {
        {Physics::kDefaultRaycastLayers, Mathf::Infinity, QueryTriggerInteraction::Ignore, "near", 4.5f},
        {Physics::kAllLayers, Mathf::Infinity, QueryTriggerInteraction::Ignore, "ignored", 2.5f},
        {Physics::kDefaultRaycastLayers, Mathf::Infinity, QueryTriggerInteraction::Collide, "volume", 1.5f},
        {LayerMask::getMask({"Water"}), Mathf::Infinity, QueryTriggerInteraction::Ignore, "water", 9.5f},
        {0, Mathf::Infinity, QueryTriggerInteraction::Collide, nullptr, 0},
        {Physics::kDefaultRaycastLayers, 4.4f, QueryTriggerInteraction::Ignore, nullptr, 0},
        {Physics::kDefaultRaycastLayers, 4.6f, QueryTriggerInteraction::Ignore, "near", 4.5f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool any = Physics::raycast({0, 0, 0}, {0, 0, 2}, hit, c.maxDistance, c.mask, c.triggers);
        SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " max " << c.maxDistance);
        EXPECT_EQ(any, c.expected != nullptr);
        EXPECT_EQ(Physics::raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask, c.triggers), any);
        if (!any || !c.expected) continue;
        EXPECT_EQ(hit.gameObject->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    }
}

// Rays cast together (a vehicle's sensors) hit exactly what each would alone, the first that
// hits deciding; rays far apart, a zero one and an endless one among them.
TEST_F(RaycastTest, RaysCastTogetherHitWhatEachWouldAlone) {
    box("ahead", {0, 0, 5});
    box("right", {6, 0, 3});
    onLayer(box("water", {-6, 0, 4}), "Water");
    hills({-100, -30, -100});
    trigger("volume", {0, 0, 2}, {1, 1, 1});
    steps(1);
    const PhysicsRay ahead{{0, 0, 0}, {0, 0, 1}, 10}, shortAhead{{0, 0, 0}, {0, 0, 1}, 3},
        right{{6, 0, 0}, {0, 0, 2}, 10}, water{{-6, 0, 0}, {0, 0, 1}, 10}, none{{0, 0, 0}, {0, 0, 0}, 10},
        down{{-70, 50, -85}, {0, -1, 0}, Mathf::Infinity}, away{{0, 0, 0}, {0, 0, -1}, 10};
    struct Case {
        std::vector<PhysicsRay> rays;
        int mask;
        QueryTriggerInteraction triggers;
        int expected; // the ray that hits, -1 none
    } cases[] = {
        {{ahead, right}, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, 0},
        {{shortAhead, right}, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, 1},
        {{shortAhead, right}, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, 0},
        {{none, away, water, right}, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, 2},
        {{none, away, water}, LayerMask::getMask({"Default"}), QueryTriggerInteraction::Ignore, -1},
        {{away, down}, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, 1},
        {{}, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << n++);
        RaycastHit together;
        const int i = Physics::raycastFirst(c.rays.data(), static_cast<int>(c.rays.size()), together, c.mask,
                                            c.triggers);
        EXPECT_EQ(i, c.expected);
        // Each ray alone, in turn: the first that hits gives the same hit to the last bit.
        int alone = -1;
        RaycastHit hit;
        for (size_t k = 0; k < c.rays.size() && alone < 0; ++k)
            if (Physics::raycast(c.rays[k].origin, c.rays[k].direction, hit, c.rays[k].maxDistance, c.mask,
                                 c.triggers))
                alone = static_cast<int>(k);
        EXPECT_EQ(alone, i);
        if (i < 0 || alone < 0) continue;
        EXPECT_EQ(together.collider, hit.collider);
        EXPECT_EQ(together.point, hit.point);
        EXPECT_EQ(together.normal, hit.normal);
        EXPECT_EQ(together.distance, hit.distance);
    }
}

TEST_F(RaycastTest, HitNamesTheColliderItsBodyAndItsObject) {
    GameObject& plane = GameObject::create("plane");
    plane.transform().setPosition({0, 0, 10});
    Rigidbody& rb = body(plane);
    rb.setIsKinematic(true);
    GameObject& wing = GameObject::create("wing", &plane);
    wing.transform().setLocalPosition({0, 0, -1});
    BoxCollider& wingBox = wing.addComponent<BoxCollider>();
    // A part on "Ignore Raycast" in front of the wing does not hide it from a default ray.
    GameObject& antenna = GameObject::create("antenna", &plane);
    antenna.transform().setLocalPosition({0, 0, -3});
    antenna.addComponent<BoxCollider>();
    onLayer(antenna, "Ignore Raycast");
    steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &wingBox);
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_EQ(hit.gameObject, &wing);
    EXPECT_EQ(hit.transform, &plane.transform());
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, Physics::kAllLayers));
    EXPECT_EQ(hit.gameObject, &antenna);

    // A static collider moved by code is found where it went, from the next step on.
    GameObject& post = box("post", {5, 0, 0});
    post.transform().setPosition({0, 0, 4});
    steps(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject, &post);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    GameObject::destroy(&post);
    steps(1);

    // Switched off, or on an inactive object: not there for rays.
    wingBox.enabled = false;
    antenna.setActive(false);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, Mathf::Infinity, Physics::kAllLayers));
}

// A part's place on its body is worked out again only when something on its way up to the body
// changed: each such change must still move it.
TEST_F(RaycastTest, PartsOfABodyGoWhereverTheirWayUpMovesThem) {
    GameObject& plane = GameObject::create("plane");
    body(plane).setIsKinematic(true);
    GameObject& arm = GameObject::create("arm", &plane);
    GameObject& part = GameObject::create("part", &arm);
    part.transform().setLocalPosition({0, 0, 10});
    part.addComponent<BoxCollider>();
    auto distanceAhead = [&] {
        RaycastHit hit;
        return Physics::raycast({0, 0, 0}, {0, 0, 1}, hit) ? hit.distance : -1.0f;
    };
    steps(2);
    EXPECT_NEAR(distanceAhead(), 9.5f, 1e-3f);
    part.transform().setLocalPosition({0, 0, 8}); // the part itself
    steps(1);
    EXPECT_NEAR(distanceAhead(), 7.5f, 1e-3f);
    arm.transform().setLocalPosition({0, 0, -2}); // an object between it and the body
    steps(1);
    EXPECT_NEAR(distanceAhead(), 5.5f, 1e-3f);
    plane.transform().setLocalScale({1, 1, 2}); // the body's scale
    steps(1);
    EXPECT_NEAR(distanceAhead(), 11.0f, 1e-3f);
    GameObject& other = GameObject::create("other");
    other.transform().setPosition({0, 0, 20});
    part.setParent(&other, false); // off this body, under nothing that moves it
    steps(1);
    EXPECT_NEAR(distanceAhead(), 27.5f, 1e-3f);
    part.setParent(&arm, false); // back, and a nearer body takes it (its box scaled by the plane)
    body(arm).setIsKinematic(true);
    arm.transform().setLocalPosition({0, 0, 1});
    steps(1);
    EXPECT_NEAR(distanceAhead(), 17.0f, 1e-3f);
}

TEST_F(RaycastTest, AltitudeRayFromTenMetresUnderTheBodyMeasuresTheGround) {
    TerrainCollider& terrain = hills({-32, 0, -16});
    GameObject& runway = meshGround("runway", 4.0f, 12.0f); // a raised slab over part of the hills
    (void)runway;
    GameObject& plane = box("plane", {10, 50, 3}, {2, 1, 8});
    body(plane).setUseGravity(false);
    steps(1);
    auto altitude = [](const Vector3& at, float& out) {
        RaycastHit hit;
        if (!Physics::raycast(at - Vector3::up() * 10.0f, -Vector3::up(), hit, Mathf::Infinity,
                              Physics::kDefaultRaycastLayers))
            return false;
        out = hit.distance;
        return true;
    };
    float a = 0;
    Vector3 p = plane.transform().position();
    ASSERT_TRUE(altitude(p, a));
    EXPECT_NEAR(a, 40.0f - terrain.sampleHeight(p), 1e-3f);
    ASSERT_TRUE(altitude({0, 50, 0}, a)); // over the slab
    EXPECT_NEAR(a, 40.0f - 12.0f, 1e-3f);
    EXPECT_FALSE(altitude({500, 50, 0}, a)); // over nothing
    // Close to the ground the start point is under it: the ray misses what is above it.
    EXPECT_FALSE(altitude({10, terrain.sampleHeight({10, 0, 3}) + 2.0f, 3}, a));
}

TEST_F(RaycastTest, TerrainStartsAtItsCornerAndFollowsSampleHeight) {
    TerrainCollider& t = hills({100, -3, 200});
    steps(1);
    for (Vector3 at : {Vector3{100.1f, 0, 200.1f}, Vector3{110.3f, 0, 207.9f}, Vector3{131.0f, 0, 215.5f},
                       Vector3{163.9f, 0, 231.9f}, Vector3{118.0f, 0, 212.0f}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast({at.x, 100, at.z}, {0, -1, 0}, hit)) << at.x << "," << at.z;
        EXPECT_NEAR(hit.point.y, -3.0f + t.sampleHeight(at), 1e-3f) << at.x << "," << at.z;
        EXPECT_GT(hit.normal.y, 0.5f);
    }
    EXPECT_FALSE(Physics::raycast({99.0f, 100, 210}, {0, -1, 0}));
    EXPECT_FALSE(Physics::raycast({120.0f, 100, 232.5f}, {0, -1, 0}));
}

TEST_F(RaycastTest, BadRaysAndBadTerrainsAreHandled) {
    box("target", {0, 0, 5});
    float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {nan, 0, 1}));
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, -1.0f));

    // A height list of the wrong length falls back to flat ground, with a log line.
    std::vector<std::string> lines;
    auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    GameObject& g = GameObject::create("bad terrain");
    g.transform().setPosition({50, 0, 50});
    TerrainCollider& t = g.addComponent<TerrainCollider>();
    t.setHeights(4, 4, {1, 2, 3}, {10, 10, 10});
    Log::setSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("expected 16 heights, got 3"), std::string::npos);
    steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({55, 20, 55}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
}

TEST(LayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::nameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::nameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::nameToLayer("new1"), 8);
    EXPECT_EQ(LayerMask::nameToLayer("no such layer"), -1);
    EXPECT_EQ(LayerMask::layerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::layerToName(40), "");
    EXPECT_EQ(LayerMask::getMask({"Default", "UI", "no such layer"}), 1 | (1 << 5));
    Physics::setLayerName(12, "Runway");
    EXPECT_EQ(LayerMask::nameToLayer("Runway"), 12);
    Physics::setLayerName(12, "");
    LayerMask m = LayerMask::getMask({"Water"});
    EXPECT_EQ(m.value, 1 << 4);
    EXPECT_EQ(static_cast<int>(m), 1 << 4);
}

// A static collider hears of every change that moves it, wherever in the tree it happens, also
// after it was moved under another parent, and of a change of its object's layer.
TEST_F(RaycastTest, StaticCollidersFollowWhateverMovesThem) {
    struct Case {
        const char* what;
        std::function<void(GameObject& root, GameObject& mid, GameObject& box, GameObject& other)> change;
        float distance; // along +z from the origin; 0: no hit
    } cases[] = {
        {"nothing", [](GameObject&, GameObject&, GameObject&, GameObject&) {}, 4.5f},
        {"its own move",
         [](GameObject&, GameObject&, GameObject& b, GameObject&) {
             b.transform().setPosition({0, 0, 8});
         },
         7.5f},
        {"the root's move",
         [](GameObject& r, GameObject&, GameObject&, GameObject&) {
             r.transform().setPosition({0, 0, 3});
         },
         7.5f},
        {"the parent's scale",
         [](GameObject&, GameObject& m, GameObject&, GameObject&) {
             m.transform().setLocalScale({2, 2, 2});
         },
         9.0f},
        {"a move of its new parent",
         [](GameObject&, GameObject&, GameObject& b, GameObject& o) {
             b.setParent(&o, false); // local (0, 0, 5) under the object at z 20
             o.transform().setPosition({0, 0, 1});
         },
         5.5f},
        {"its layer",
         [](GameObject&, GameObject&, GameObject& b, GameObject&) {
             b.setLayer(LayerMask::nameToLayer("Ignore Raycast"));
         },
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& root = GameObject::create("root");
        GameObject& mid = GameObject::create("mid", &root);
        GameObject& b = box("box", {0, 0, 5});
        b.setParent(&mid, true);
        GameObject& other = GameObject::create("other");
        other.transform().setPosition({0, 0, 20});
        steps(1);
        c.change(root, mid, b, other);
        steps(1);
        RaycastHit hit;
        const bool any = Physics::raycast({0, 0, 0}, {0, 0, 1}, hit);
        EXPECT_EQ(any, c.distance > 0.0f);
        if (any) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        }
        clearScene();
    }
}

// A ring of ground around an empty middle (as the landscape's skirt is): what passes through
// the middle meets nothing, what comes down on the ring meets it where it is, rays and bodies
// alike, whichever comes first.
TEST_F(RaycastTest, ARingOfGroundIsMetOnlyWhereItIs) {
    for (bool bodyFirst : {false, true}) {
        SCOPED_TRACE(bodyFirst ? "a body lands first" : "a ray comes first");
        clearScene();
        // Four flat bands 10 wide around a 20 x 20 hole, at height 0.
        std::vector<Vector3> v;
        std::vector<uint32_t> idx;
        auto band = [&](float x0, float z0, float x1, float z1) {
            const uint32_t b = static_cast<uint32_t>(v.size());
            v.insert(v.end(), {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
            idx.insert(idx.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
        };
        band(-20, -20, 20, -10);
        band(-20, 10, 20, 20);
        band(-20, -10, -10, 10);
        band(10, -10, 20, 10);
        GameObject& ring = GameObject::create("ring");
        ring.addComponent<MeshCollider>().setMesh(v, idx);
        GameObject& onRing = box("onRing", {15, 3, 0});
        Rigidbody& landing = body(onRing);
        GameObject& inHole = box("inHole", {0, 3, 0});
        Rigidbody& falling = body(inHole);
        steps(1);
        if (bodyFirst) steps(100);
        RaycastHit hit;
        EXPECT_FALSE(Physics::raycast({0, 50, 5}, {0, -1, 0}, hit, 100.0f, Physics::kDefaultRaycastLayers));
        ASSERT_TRUE(Physics::raycast({-15, 50, 5}, {0, -1, 0}, hit, 100.0f, Physics::kDefaultRaycastLayers));
        EXPECT_EQ(hit.gameObject, &ring);
        EXPECT_NEAR(hit.distance, 50.0f, 1e-4f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
        if (!bodyFirst) steps(100);
        EXPECT_NEAR(onRing.transform().position().y, 0.5f, 0.05f); // resting on the band
        EXPECT_NEAR(landing.velocity().y, 0.0f, 0.05f);
        EXPECT_LT(inHole.transform().position().y, -5.0f); // gone through the middle
        EXPECT_LT(falling.velocity().y, -5.0f);
    }
}

// A body of two parts falls from high over the hills, where nothing is near it for a long
// while, and comes to rest on them where a ray says the ground is.
TEST_F(RaycastTest, ABodyFallingOnTheHillsStopsOnThem) {
    hills({-32, 0, -16});
    steps(1);
    RaycastHit ground;
    ASSERT_TRUE(Physics::raycast({0, 100, 0}, {0, -1, 0}, ground, 200.0f, Physics::kDefaultRaycastLayers));
    GameObject& craft = GameObject::create("craft");
    craft.transform().setPosition({0, 60, 0});
    craft.addComponent<BoxCollider>().setSize({2, 0.5f, 2});
    GameObject& nose = GameObject::create("nose", &craft);
    nose.transform().setLocalPosition({0, 0, 1.5f});
    nose.addComponent<SphereCollider>().setRadius(0.4f);
    Rigidbody& rb = body(craft, 5.0f);
    steps(400);
    const float above = craft.transform().position().y - ground.point.y;
    EXPECT_GT(above, 0.0f);
    EXPECT_LT(above, 2.0f);
    EXPECT_LT(rb.velocity().magnitude(), 0.5f);
}
