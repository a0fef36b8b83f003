// The crashing scenery aircraft: flies at its target and vanishes 3 s after a crash zone.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/SceneNames.h"
#include "game/traffic/PlaneMovement.h"

using namespace engine;

namespace {

// Sets up one flight: the plane starts at the origin, the target lies 100 m ahead on +z, and the
// speed is 10 m/s. The fire and the blast sound start switched off, so a test that finds them on
// knows that the crash did it.
struct Crash {
    Runtime rt;
    PlaneMovement* plane = nullptr;
    GameObject* fire = nullptr;
    BoxCollider* zone = nullptr;

    Crash() {
        GameObject& target = GameObject::create("Target");
        target.transform().setPosition({0, 0, 100});
        fire = &GameObject::create("Fire");
        fire->setActive(false);
        GameObject& g = GameObject::create("SceneryPlane");
        plane = &g.addComponent<PlaneMovement>();
        plane->speed = 10.0f;
        plane->target = target;
        plane->blastEffect = fire;
        plane->planecrashSound = &g.addComponent<AudioSource>();
        plane->blast = &g.addComponent<AudioSource>();
        plane->blast->enabled = false;
        plane->ren = &g.addComponent<MeshRenderer>();
        plane->col = &g.addComponent<BoxCollider>();
        GameObject& z = GameObject::create("CrashSite");
        z.transform().setPosition({0, -1000, 0}); // entered by hand below
        zone = &z.addComponent<BoxCollider>();
        zone->setIsTrigger(true);
    }
    // Runs whole frames of 0.02 s, 50 to a second. The added 0.5 rounds to the nearest count,
    // since the cast alone cuts downward: 2.9 s gives 145 frames and 0.2 s gives 10.
    void seconds(float s) { rt.advanceFrames(static_cast<int>(s * 50.0f + 0.5f), 0.02); }
    Vector3 at() const { return plane->transform().position(); }
};

} // namespace

TEST(PlaneMovementTest, FliesAtItsTargetAndStopsThere) {
    Crash c;
    c.seconds(1.0f);
    EXPECT_NEAR(c.at().z, 10.0f, 0.05f);
    // By now 21 s have passed, enough for 210 m at 10 m/s, so a plane that did not stop would be
    // far beyond 100.
    c.seconds(20.0f);
    EXPECT_NEAR(c.at().z, 100.0f, 1e-3f);
}

TEST(PlaneMovementTest, CrashZoneHidesItThreeSecondsLaterNotAtOnce) {
    struct Case {
        const char* zoneTag;
        bool crashes;
    };
    for (const Case k : {Case{tags::PlaneCrash, true}, Case{"Untagged", false}}) {
        SCOPED_TRACE(k.zoneTag);
        Crash c;
        c.zone->gameObject().setTag(k.zoneTag);
        c.plane->onTriggerEnter(*c.zone);
        EXPECT_EQ(c.fire->activeSelf(), k.crashes);
        EXPECT_EQ(static_cast<bool>(c.plane->blast->enabled), k.crashes);
        EXPECT_EQ(static_cast<bool>(c.plane->planecrashSound->enabled), !k.crashes);
        // Checks at 2.9 s and then at 3.1 s bracket the delay with a tenth of a second on either
        // side.
        c.seconds(2.9f);
        EXPECT_TRUE(c.plane->ren->enabled);
        EXPECT_TRUE(c.plane->col->enabled);
        c.seconds(0.2f);
        EXPECT_EQ(static_cast<bool>(c.plane->ren->enabled), !k.crashes);
        EXPECT_EQ(static_cast<bool>(c.plane->col->enabled), !k.crashes);
        // About 31 m have been flown here, well short of the target, so there is still room to
        // move in the next half second.
        const float z = c.at().z;
        c.seconds(0.5f);
        EXPECT_GT(c.at().z, z); // still flying on, hidden or not
    }
}
