/*
 * Builds the aircraft through AircraftBuilder and checks the objects, components and materials
 * that come out, then runs some of them in simulated time. The first test goes through aircraft 1
 * to 9 and compares each with its tuning; others cover shared materials, stickers, the reduced
 * roles and an unknown number. The last two step the runtime to see the wheels carry the aircraft
 * and the gear cycle. Each test, or each pass of a loop over the aircraft, has its own Runtime,
 * created before anything is built.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/aircraft/AircraftAssets.h"
#include "content/aircraft/AircraftBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/AeroplaneUserControl4Axis.h"
#include "game/flight/ControlSurfaceAnimator.h"
#include "game/flight/EngineSound.h"
#include "game/flight/JetExhaust.h"
#include "game/flight/MyController.h"
#include "game/flight/PA46.h"
#include "game/flight/PropellerAnimator.h"
#include "game/flight/forgears.h"

using namespace engine;
using namespace content;

namespace {

// A missing animator or controller gives false, so the calling check fails instead of crashing.
// The first parameter with the name decides: the right name with another type is also false.
bool hasParameter(const Animator* a, const char* name, AnimatorParameterType type) {
    if (!a || !a->controller()) return false;
    for (const auto& p : a->controller()->parameters())
        if (p.name == name) return p.type == type;
    return false;
}

// Searches depth first, starting with the root itself, and returns the first match in child order,
// or null when no object has the tag.
GameObject* taggedChild(GameObject& root, const char* tag) {
    if (root.compareTag(tag)) return &root;
    for (GameObject* c : root.children())
        if (GameObject* g = taggedChild(*c, tag)) return g;
    return nullptr;
}

// Compares pointers, not contents: a renderer holding an equal copy of the material does not
// count. That is what lets the tests prove that materials are shared.
bool usesMaterial(const GameObject& root, const std::shared_ptr<Material>& m) {
    for (auto* r : root.getComponentsInChildren<MeshRenderer>(true))
        for (const auto& shared : r->sharedMaterials())
            if (shared == m) return true;
    return false;
}

} // namespace

TEST(AircraftBuilderTest, EveryAircraftCarriesWhatTheFlightLevelAndGarageLookUp) {
    const char* names[] = {"FokerOBJ", "TwoFanOBJ", "m2jet", "BoiengOBJ", "germanObj",
                           "objp6",    "objp7",     "objp8", "objp9"};
    // Collects the distinct airframes over all passes; nine entries at the end mean that no two
    // aircraft use the same one.
    std::set<std::string> airframes;
    int be20Count = 0, doorCount = 0;
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        Runtime rt;
        BuiltAircraft a = AircraftBuilder::build(n);
        GameObject& root = *a.root;
        EXPECT_EQ(root.name(), names[n - 1]);
        EXPECT_EQ(root.tag(), "Player");
        airframes.insert(std::to_string(static_cast<int>(a.tuning->airframe)));

        // Sticker holders: the first three children, sixteen hidden stickers each.
        ASSERT_GE(root.children().size(), 3u);
        // The position is checked along with the name, so a new child put in front of these three
        // on the root fails here.
        const char* holders[] = {"LeftWingStickers", "RightWingStickers", "TailStickers"};
        for (int i = 0; i < 3; ++i) {
            GameObject* h = root.children()[static_cast<size_t>(i)];
            EXPECT_EQ(h->name(), holders[i]);
            ASSERT_EQ(h->children().size(), 16u);
            for (GameObject* s : h->children()) {
                EXPECT_FALSE(s->activeSelf());
                EXPECT_NE(s->getComponent<MeshRenderer>(), nullptr);
            }
        }

        // Body: kinematic until the gear releases it, colliders, three wheels below direct children.
        Rigidbody* body = root.getComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic());
        // Exact comparison works because the mass is expected to be the tuning value itself, not a
        // computed one. The lift below is compared in the same way.
        EXPECT_EQ(body->mass(), a.tuning->mass);
        EXPECT_GE(root.getComponentsInChildren<BoxCollider>().size(), 3u);
        size_t wheels = 0;
        // Counting from the direct children leaves out the root, so a wheel placed on the root
        // would not be in this sum; the check after the count rules that case out.
        for (GameObject* child : root.children())
            wheels += child->getComponentsInChildren<WheelCollider>().size();
        EXPECT_EQ(wheels, 3u);
        EXPECT_EQ(root.getComponent<WheelCollider>(), nullptr);

        // Flight kit.
        auto* ctl = root.getComponent<AeroplaneController>();
        ASSERT_NE(ctl, nullptr);
        EXPECT_EQ(ctl->m_Lift, a.tuning->lift);
        auto* input = root.getComponent<AeroplaneUserControl4Axis>();
        ASSERT_NE(input, nullptr);
        EXPECT_FALSE(input->enabled);
        EXPECT_NE(root.getComponent<PropellerAnimator>(), nullptr);
        EXPECT_NE(root.getComponent<EngineSound>(), nullptr);
        EXPECT_GE(root.getComponent<ControlSurfaceAnimator>()->surfaces.size(), 4u);
        auto* prop = root.getComponent<PropellerAnimator>();
        // The tuning decides what drives the aircraft. A jet still carries a PropellerAnimator,
        // but with no propeller set, and has an exhaust with at least one flame; a propeller
        // aircraft has the propeller and no exhaust component.
        if (a.tuning->jet) {
            EXPECT_FALSE(prop->propeller);
            ASSERT_NE(root.getComponent<JetExhaust>(), nullptr);
            EXPECT_FALSE(root.getComponent<JetExhaust>()->flames.empty());
        } else {
            EXPECT_TRUE(prop->propeller);
            EXPECT_EQ(root.getComponent<JetExhaust>(), nullptr);
        }

        // Gear of its kind, with the parameters that kind drives.
        PA46* gear = root.getComponent<PA46>();
        ASSERT_NE(gear, nullptr);
        EXPECT_EQ(gear->planeBody.get(), body);
        EXPECT_TRUE(hasParameter(gear->anim2.get(), "Lon", AnimatorParameterType::Bool));
        ASSERT_EQ(gear->Lights.size(), 1u);
        EXPECT_TRUE(hasParameter(gear->Lights[0].get(), "Lon", AnimatorParameterType::Bool));
        // Adding the four flags counts how many are set. The checks after the switch expect 0 for
        // fixed gear and exactly 1 for the other kinds.
        const int flags = gear->Foker + gear->TwoFan + gear->Boieng + gear->be20;
        // Each kind is driven through different animator parameters: Foker by one Bool, TwoFan and
        // Boieng by a pair of triggers, and be20 by a Bool on each of two animators in a separate
        // component. A renamed parameter or a changed type fails here.
        switch (a.tuning->gear) {
        case GearKind::Foker:
            EXPECT_TRUE(hasParameter(gear->anim.get(), "Gear", AnimatorParameterType::Bool));
            break;
        case GearKind::TwoFan:
        case GearKind::Boieng:
            EXPECT_TRUE(hasParameter(gear->anim.get(), "open", AnimatorParameterType::Trigger));
            EXPECT_TRUE(hasParameter(gear->anim.get(), "close", AnimatorParameterType::Trigger));
            break;
        case GearKind::be20: {
            ++be20Count;
            auto* legs = root.getComponent<forgears>();
            ASSERT_NE(legs, nullptr);
            EXPECT_EQ(gear->fore.get(), legs);
            EXPECT_TRUE(hasParameter(legs->anim.get(), "Gear", AnimatorParameterType::Bool));
            EXPECT_TRUE(hasParameter(legs->animleft.get(), "Gear", AnimatorParameterType::Bool));
            // The two leg animators must be separate objects; one animator assigned twice would
            // pass the two parameter checks above.
            EXPECT_NE(legs->anim.get(), legs->animleft.get());
            break;
        }
        case GearKind::Fixed:
            EXPECT_EQ(flags, 0);
            break;
        }
        if (a.tuning->gear != GearKind::Fixed) {
            EXPECT_EQ(flags, 1);
        }
        // Doors are optional, so their absence is no failure here; the count after the loop
        // requires that exactly one aircraft has them.
        if (auto* doors = root.getComponent<MyController>()) {
            ++doorCount;
            ASSERT_EQ(doors->GearObjs1.size(), 3u);
            for (const auto& part : doors->GearObjs1)
                EXPECT_TRUE(part);
        }

        // Tagged children.
        GameObject* anchor = taggedChild(root, "CAMOBJ");
        ASSERT_NE(anchor, nullptr);
        // The object found by its tag must be the very one the builder returns, so both ways of
        // reaching the camera anchor agree.
        EXPECT_EQ(anchor, a.cameraAnchor);
        GameObject* lgs = taggedChild(root, "LGS");
        ASSERT_NE(lgs, nullptr);
        ASSERT_NE(lgs->getComponent<AudioSource>(), nullptr);
        EXPECT_EQ(lgs->getComponent<AudioSource>()->volume(), 0.0f);
        EXPECT_NE(root.child("SmokePoint"), nullptr);

        // Paint: the shared materials of this aircraft, with its schemes and decals.
        EXPECT_TRUE(usesMaterial(root, AircraftAssets::paintMaterial(n)));
        EXPECT_TRUE(usesMaterial(root, AircraftAssets::decalMaterial(n)));
        EXPECT_GE(AircraftAssets::paintSchemes(n).size(), 2u);
        EXPECT_GE(AircraftAssets::decalTextures(n).size(), 2u);
    }
    // Nine different airframes in garage order: 1 Foker, 2 TwoFan, 4 Boieng kinds.
    EXPECT_EQ(airframes.size(), 9u);
    EXPECT_EQ(AircraftTable::find(1)->gear, GearKind::Foker);
    EXPECT_EQ(AircraftTable::find(2)->gear, GearKind::TwoFan);
    EXPECT_EQ(AircraftTable::find(3)->airframe, AirframeType::SmallJet);
    EXPECT_EQ(AircraftTable::find(4)->gear, GearKind::Boieng);
    EXPECT_EQ(AircraftTable::find(5)->airframe, AirframeType::VintageFighter);
    EXPECT_EQ(be20Count, 1);
    EXPECT_EQ(doorCount, 1);
}

TEST(AircraftBuilderTest, MaterialsAreSharedSoAPaintChoiceShowsOnEveryCopy) {
    Runtime rt;
    BuiltAircraft first = AircraftBuilder::build(3);
    // The second copy has another role on purpose: sharing must hold between a flown aircraft and
    // one that is only displayed.
    BuiltAircraft second = AircraftBuilder::build(3, nullptr, AircraftRole::Display);
    const auto& paint = AircraftAssets::paintMaterial(3);
    EXPECT_TRUE(usesMaterial(*first.root, paint));
    EXPECT_TRUE(usesMaterial(*second.root, paint));
    EXPECT_NE(AircraftAssets::paintMaterial(3), AircraftAssets::paintMaterial(4));
    // A fresh material starts with the first paint scheme, and the decal material with the first
    // decal.
    EXPECT_EQ(paint->getTexture("_DetailAlbedoMap"), AircraftAssets::paintSchemes(3)[0]);
    EXPECT_EQ(AircraftAssets::decalMaterial(3)->getTexture("_DeltaAlbedoMap"),
              AircraftAssets::decalTextures(3)[0]);
    EXPECT_EQ(AircraftAssets::stickerTextures().size(), 16u);
}

// A sticker's picture is drawn when it is first shown: one shown now carries the same picture the
// menu's sticker buttons show.
TEST(AircraftBuilderTest, AShownStickerCarriesItsPicture) {
    Runtime rt;
    BuiltAircraft plane = AircraftBuilder::build(2, nullptr, AircraftRole::Display);
    // Child 5 is compared with sticker texture 5, so the stickers under a holder must keep the
    // order of stickerTextures(). The sticker has to be activated before its material is read.
    engine::GameObject* sticker = plane.stickerHolders[1]->children()[5];
    sticker->setActive(true);
    auto* r = sticker->getComponent<engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    const std::shared_ptr<engine::Texture> shown = r->sharedMaterial()->mainTexture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, AircraftAssets::stickerTextures()[5]);
}

TEST(AircraftBuilderTest, RolesKeepOnlyWhatTheyNeed) {
    Runtime rt;
    // A parked aircraft keeps its kinematic body and three wheels but loses the flight controller
    // and the PA46 gear logic, and it must not carry the tag by which the player's aircraft is
    // known.
    BuiltAircraft parked = AircraftBuilder::build(7, nullptr, AircraftRole::Parked);
    EXPECT_NE(parked.root->tag(), "Player");
    ASSERT_NE(parked.body, nullptr);
    EXPECT_TRUE(parked.body->isKinematic());
    EXPECT_EQ(parked.root->getComponent<AeroplaneController>(), nullptr);
    EXPECT_EQ(parked.root->getComponent<PA46>(), nullptr);
    EXPECT_EQ(parked.root->getComponentsInChildren<WheelCollider>().size(), 3u);
    EXPECT_NE(parked.root->getComponent<forgears>(), nullptr); // its gear still animates

    // A displayed aircraft has no body and no colliders at all, yet keeps its sticker holders and
    // camera anchor.
    BuiltAircraft shown = AircraftBuilder::build(4, nullptr, AircraftRole::Display);
    EXPECT_EQ(shown.root->getComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(shown.root->getComponentsInChildren<Collider>().empty());
    EXPECT_EQ(shown.root->children()[0]->name(), "LeftWingStickers");
    EXPECT_NE(shown.cameraAnchor, nullptr);
}

TEST(AircraftBuilderTest, AnUnknownAircraftNumberBuildsAircraftOneWithALogLine) {
    Runtime rt;
    std::vector<std::string> lines;
    // The sink is replaced before the build, so the line written during it is caught; the old one
    // is kept to be put back.
    auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    BuiltAircraft a = AircraftBuilder::build(12);
    // Put back before the checks, because the lambda refers to the local vector and a failed
    // ASSERT leaves the test at once.
    Log::setSink(old);
    EXPECT_EQ(a.root->name(), "FokerOBJ");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("12"), std::string::npos);
}

// Released on flat ground, each aircraft settles on its three wheels with its belly clear.
TEST(AircraftBuilderTest, EveryAircraftRestsOnItsWheels) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        Runtime rt;
        auto& ground = GameObject::create("Ground");
        // The box is 10 high and centred at -5, so its top lies at height 0, where the aircraft is
        // placed.
        ground.transform().setPosition({0, -5, 0});
        ground.addComponent<BoxCollider>().setSize({400, 10, 400});
        BuiltAircraft a = AircraftBuilder::build(n);
        AircraftBuilder::placeOnGround(a, {0, 0, 0}, 30.0f);
        const Vector3 placed = a.root->transform().position();
        // Six seconds in steps of 0.02 leave about four seconds after the release for the aircraft
        // to settle.
        rt.advanceSeconds(6.0, 0.02); // the gear releases the body at 2 s
        EXPECT_FALSE(a.body->isKinematic());
        int grounded = 0;
        for (auto* w : a.root->getComponentsInChildren<WheelCollider>())
            grounded += w->isGrounded();
        EXPECT_EQ(grounded, 3);
        const Vector3 p = a.root->transform().position();
        // Compared with the height given by placeOnGround(), so both a wrong placement and a
        // sinking or bouncing aircraft show up as a difference above 0.15.
        EXPECT_NEAR(p.y, placed.y, 0.15f);
        // Both heights are set to 0, so only sideways and forward drift is measured.
        EXPECT_LT(Vector3::distance({p.x, 0, p.z}, {placed.x, 0, placed.z}), 0.5f); // the brakes hold it
        // The heading must still be the 30 degrees passed to placeOnGround(), within one degree.
        EXPECT_NEAR(a.root->transform().eulerAngles().y, 30.0f, 1.0f);
    }
}

// Raising and lowering the gear runs without a stray "no handler" line on any aircraft, and the
// doors of a door-carrying gear still follow the legs.
TEST(AircraftBuilderTest, TheGearCyclesQuietlyAndDrivesTheDoors) {
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        Runtime rt;
        std::vector<std::string> lines;
        // Installed before the build, so lines logged while the aircraft is put together are
        // checked as well.
        auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
        BuiltAircraft a = AircraftBuilder::build(n);
        auto* gear = a.root->getComponent<PA46>();
        ASSERT_NE(gear, nullptr);
        auto* doors = a.root->getComponent<MyController>();
        // Three seconds take the run past the release of the body at two seconds before the gear
        // is first raised.
        rt.advanceSeconds(3.0, 0.02);
        gear->GearUp();
        rt.advanceSeconds(0.5, 0.02);
        // Half a second after the call the doors must already report the new state. Aircraft
        // without doors skip this and are checked for their log lines only.
        if (doors) {
            EXPECT_TRUE(doors->isUp);
        }
        // Together with the half second above this gives the raising 2.5 seconds before the gear
        // is lowered; the lowering gets the same time before the log is read.
        rt.advanceSeconds(2.0, 0.02);
        gear->GearDown();
        rt.advanceSeconds(0.5, 0.02);
        if (doors) {
            EXPECT_TRUE(doors->isdown);
        }
        rt.advanceSeconds(2.0, 0.02);
        Log::setSink(old);
        // Only lines with this text fail the test; other log output is allowed, and the offending
        // line is printed with the failure.
        for (const std::string& l : lines)
            EXPECT_EQ(l.find("has no handler"), std::string::npos) << l;
    }
}
