/*
 * Exercises the landing gear component through whole frames: gear down at the start, the release
 * of body and pilot input, the Up and Down buttons, and the automatic raise on some levels.
 * GearRig builds one aircraft of a chosen kind, and the tests read the result from animator
 * parameters, the body, the sound volume and the input component. PA46::Gearbool is static and the
 * level choice sits in Prefs, so both live outside the rig and are set by the test that needs
 * them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/flight/PA46.h"
#include "game/flight/PropellerAnimator.h"
#include "game/flight/forgears.h"

using namespace engine;

namespace {

// Picks which of the four kind flags the rig sets; None leaves them all false.
enum class Kind { Foker, TwoFan, Boieng, be20, None };

// Holds the parameters of all the kinds at once, so the gear, the lights and the legs can all use
// it. The single state has no transitions, which keeps a trigger set until a test reads it.
std::shared_ptr<AnimatorController> gearController() {
    auto c = std::make_shared<AnimatorController>("Gear");
    c->addBool("Gear").addTrigger("open").addTrigger("close").addBool("Lon");
    c->addState("Idle");
    return c;
}

Animator& animatorOn(GameObject& g) {
    auto& a = g.addComponent<Animator>();
    a.setController(gearController());
    return a;
}

// An aircraft as a level holds it: kinematic body, gear component of one kind, pilot input
// placed disabled, the propeller component and a gear sound tagged "LGS" at volume 0.
struct GearRig {
    Runtime rt;
    GameObject* plane;
    Rigidbody* body;
    PA46* gear;
    Animator* anim;
    Animator* lights;
    // Stay null unless the kind is be20, so no other case may read them.
    Animator* legLeft = nullptr;
    Animator* legRight = nullptr;
    AudioSource* gearSound;
    AeroplaneUserControl4Axis* input;
    GameObject* upButton;
    GameObject* downButton;

    explicit GearRig(Kind kind) {
        plane = &GameObject::create("Plane");
        // The plane stays inactive until the end of the constructor, so its components do not
        // start before the references and kind flags below are set.
        plane->setActive(false);
        body = &plane->addComponent<Rigidbody>();
        body->setIsKinematic(true);
        body->setUseGravity(false);
        plane->addComponent<BoxCollider>();
        plane->addComponent<AeroplaneController>();
        input = &plane->addComponent<AeroplaneUserControl4Axis>();
        input->enabled = false;
        plane->addComponent<PropellerAnimator>();
        gear = &plane->addComponent<PA46>();
        anim = &animatorOn(GameObject::create("GearAnim", plane));
        lights = &animatorOn(GameObject::create("Lights", plane));
        auto& lgs = GameObject::create("GearSound", plane);
        lgs.setTag("LGS");
        gearSound = &lgs.addComponent<AudioSource>();
        // Volume 0 and the disabled input are the starting points the release must change, to 1
        // and enabled.
        gearSound->setVolume(0.0f);
        gear->anim = anim;
        gear->anim2 = lights;
        gear->Lights = {lights};
        gear->planeBody = body;
        gear->Foker = kind == Kind::Foker;
        gear->TwoFan = kind == Kind::TwoFan;
        gear->Boieng = kind == Kind::Boieng;
        gear->be20 = kind == Kind::be20;
        if (kind == Kind::be20) {
            auto& legs = plane->addComponent<forgears>();
            legLeft = &animatorOn(GameObject::create("LegLeft", plane));
            legRight = &animatorOn(GameObject::create("LegRight", plane));
            legs.anim = legRight;
            legs.animleft = legLeft;
        }
        // The buttons stand outside the plane and get no handler here; a click reaches the gear
        // through the two references set below.
        upButton = &GameObject::create("GearUpButton");
        upButton->addComponent<Button>();
        downButton = &GameObject::create("GearDownButton");
        downButton->addComponent<Button>();
        gear->gearUp = upButton;
        gear->gearDown = downButton;
        plane->setActive(true);
    }
};

} // namespace

TEST(PA46Test, GearParametersFollowTheAircraftKind) {
    struct Case {
        Kind kind;
        const char* name;
    };
    for (Case c : {Case{Kind::Foker, "Foker"}, Case{Kind::TwoFan, "TwoFan"}, Case{Kind::Boieng, "Boieng"},
                   Case{Kind::be20, "be20"}}) {
        SCOPED_TRACE(c.name);
        GearRig r(c.kind);
        r.rt.runFrame(0.02); // start lowers the gear
        EXPECT_TRUE(r.gear->ISGearDown);
        EXPECT_TRUE(r.lights->getBool("Lon"));
        switch (c.kind) {
        case Kind::Foker:
            EXPECT_TRUE(r.anim->getBool("Gear"));
            break;
        case Kind::TwoFan:
        case Kind::Boieng:
            EXPECT_TRUE(r.anim->getBool("open"));
            break;
        case Kind::be20: // the opposite of a Foker: "Gear" false means down
            EXPECT_FALSE(r.legLeft->getBool("Gear"));
            EXPECT_FALSE(r.legRight->getBool("Gear"));
            EXPECT_FALSE(r.anim->getBool("Gear"));
            break;
        default:
            break;
        }

        r.upButton->getComponent<Button>()->click();
        EXPECT_FALSE(r.gear->ISGearDown);
        switch (c.kind) {
        case Kind::Foker:
            EXPECT_FALSE(r.anim->getBool("Gear"));
            break;
        case Kind::TwoFan:
        case Kind::Boieng:
            EXPECT_TRUE(r.anim->getBool("close"));
            break;
        case Kind::be20:
            // False is also the value a new bool starts with, so this change to true is what shows
            // both legs being driven.
            EXPECT_TRUE(r.legLeft->getBool("Gear"));
            EXPECT_TRUE(r.legRight->getBool("Gear"));
            break;
        default:
            break;
        }
        r.downButton->getComponent<Button>()->click();
        EXPECT_TRUE(r.gear->ISGearDown);
    }
}

TEST(PA46Test, ReleaseTimelineGearAtOnceBodyAtTwoSecondsPilotAtThree) {
    GearRig r(Kind::Foker);
    r.rt.runFrame(0.02);
    EXPECT_TRUE(r.gear->ISGearDown);
    EXPECT_TRUE(r.anim->getBool("Gear"));
    EXPECT_TRUE(r.body->isKinematic());
    EXPECT_FALSE(r.input->enabled);

    // Counting the first frame, the checks fall at 1.92, 2.12, 2.92 and 3.12 s, just either side
    // of the 2 s and 3 s marks.
    r.rt.advanceSeconds(1.9, 0.02);
    EXPECT_TRUE(r.body->isKinematic());
    EXPECT_EQ(r.gearSound->volume(), 0.0f);
    r.rt.advanceSeconds(0.2, 0.02); // past 2 s
    EXPECT_FALSE(r.body->isKinematic());
    EXPECT_EQ(r.gearSound->volume(), 1.0f);
    EXPECT_FALSE(r.input->enabled);
    r.rt.advanceSeconds(0.8, 0.02); // 2.9 s
    EXPECT_FALSE(r.input->enabled);
    r.rt.advanceSeconds(0.2, 0.02); // past 3 s
    EXPECT_TRUE(r.input->enabled);
}

TEST(PA46Test, AirborneStartLevelsRaiseTheGearOnceTheLevelStarts) {
    struct Case {
        int mode;
        const char* key;
        int level;
        bool raised;
    };
    // The key that holds the level depends on the mode. The rows put raising levels next to ones
    // that must not raise: 27 raises in mode 1 and 28 does not, and level 3 raises in mode 0 but
    // not in mode 3.
    for (Case c : {Case{0, "WhichLevel", 3, true}, Case{0, "WhichLevel", 23, true},
                   Case{0, "WhichLevel", 2, false}, Case{1, "RWhichLevel", 25, true},
                   Case{1, "RWhichLevel", 27, true}, Case{1, "RWhichLevel", 28, false},
                   Case{2, "RescueLevels", 36, true}, Case{2, "RescueLevels", 37, true},
                   Case{2, "RescueLevels", 38, false}, Case{3, "WhichLevel", 3, false}}) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.level);
        GearRig r(Kind::Foker);
        Prefs::setInt("modedb", c.mode);
        Prefs::setInt(c.key, c.level);
        r.rt.runFrame(0.02);
        r.rt.runFrame(0.02);
        EXPECT_TRUE(r.gear->ISGearDown); // nothing happens before the level start
        // The flag is static and stays true after a row that does not raise, yet the next row
        // still expects the gear down until it is set here.
        PA46::Gearbool = true;           // the play button
        r.rt.runFrame(0.02);
        EXPECT_EQ(r.gear->ISGearDown, !c.raised);
        EXPECT_EQ(r.anim->getBool("Gear"), !c.raised);
        EXPECT_EQ(PA46::Gearbool, !c.raised); // consumed only where it was used
        r.gear->GearDown();
        r.rt.runFrame(0.02);
        EXPECT_TRUE(r.gear->ISGearDown); // once
    }
}

TEST(PA46Test, DownSystemTagsTheRunwayOnRunwayLandingLevelsOnly) {
    GearRig r(Kind::Foker);
    auto& runway = GameObject::create("Runway");
    runway.setTag("LandingRunWay");
    r.rt.runFrame(0.02);
    EXPECT_EQ(r.gear->landingobj.get(), &runway);
    // Raised first, so that the lowering by DownSystem shows.
    r.gear->GearUp();
    // The runway was already found by its tag, so DownSystem could still put the tag back; taking
    // it off makes that visible.
    runway.setTag("Untagged");
    r.gear->DownSystem(); // no manager of the mode: no runway landing
    EXPECT_TRUE(r.gear->ISGearDown);
    EXPECT_TRUE(r.anim->getBool("Gear"));
    EXPECT_EQ(runway.tag(), "Untagged");
}
