/*
 * Tests what happens when the aircraft enters or leaves trigger volumes, chosen mostly by the
 * volume's tag: objects shown and hidden, gear prompts, checkpoints, the hand-over to the landing
 * animation and race opponents. A test that needs another mode, aircraft or level sets its key
 * before enter(), which builds the volume around the aircraft and steps once, so the contact has
 * happened when it returns. Table tests reuse one level, so they destroy the volume before the
 * next row.
 */
#include <functional>

#include "ContactsScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"

using namespace engine;

namespace {

class ContactsTriggers : public ContactsScene {};

} // namespace

TEST_F(ContactsTriggers, SimpleVolumesReactAsTheirTagSays) {
    struct Row {
        const char* tag;
        // Takes the fixture as an argument because the lambdas in the table capture nothing and
        // could not reach the test's members.
        std::function<void(ContactsTriggers&, GameObject& v)> check;
    };
    const Row rows[] = {
        {"Z_Down", [](auto&, GameObject& v) { EXPECT_FALSE(v.activeSelf()); }},
        {"autogeardown", [](auto&, GameObject& v) { EXPECT_FALSE(v.activeSelf()); }},
        {"LN",
         [](auto& t, GameObject& v) {
             EXPECT_FALSE(v.activeSelf());
             EXPECT_FLOAT_EQ(t.ctrl->m_ZeroLiftSpeed, 1000.0f);
             EXPECT_FALSE(t.ctrl->onGround);
             EXPECT_FALSE(t.ctrl->GiveRot);
         }},
        {"KSPRAY", [](auto& t, GameObject& v) { EXPECT_TRUE(t.ctrl->plane1spray->activeSelf()); }},
        {"OffBoolValue", [](auto& t, GameObject&) { EXPECT_FALSE(t.gear->ISGearDown); }},
        {"fireon",
         [](auto& t, GameObject& v) {
             EXPECT_TRUE(t.ctrl->Thunder->activeSelf());
             EXPECT_TRUE(t.ctrl->fireon->activeSelf());
             EXPECT_TRUE(t.ctrl->fireonnotification->activeSelf());
             EXPECT_TRUE(v.activeSelf()); // stays: entering again changes nothing
         }},
        {"WaterIns", [](auto& t, GameObject&) { EXPECT_TRUE(t.mgr->CollectWater->activeSelf()); }},
        {"waterpresureeffect",
         [](auto& t, GameObject& v) {
             EXPECT_TRUE(t.ctrl->waterpresureeffectplane1->activeSelf());
             t.leave(v);
             EXPECT_FALSE(t.ctrl->waterpresureeffectplane1->activeSelf());
         }},
        {"Untagged", [](auto& t, GameObject& v) { EXPECT_TRUE(v.activeSelf()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        // Reset for each row, or the row that expects the gear flag to turn false could pass
        // without its volume.
        gear->ISGearDown = true;
        GameObject& v = enter(row.tag);
        row.check(*this, v);
        // The step lets the destruction take effect, so the next volume is the only one around the
        // aircraft.
        GameObject::destroy(&v);
        step();
    }
    EXPECT_FALSE(completed());
    EXPECT_FALSE(failed());
}

TEST_F(ContactsTriggers, HintVolumesShowTheManagersHintThenHideItByTimeOrOnLeaving) {
    struct Row {
        const char* tag;
        GameObject* (*hint)(manager&);
        float seconds;
    };
    const Row rows[] = {
        {"steady", [](manager& m) { return m.steady.get(); }, 5.0f},
        {"updowntag", [](manager& m) { return m.updowntag.get(); }, 6.0f},
        {"lftright", [](manager& m) { return m.lftright.get(); }, 7.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        GameObject* hint = row.hint(*mgr);
        GameObject& v = enter(row.tag);
        EXPECT_TRUE(hint->activeSelf());
        // For the 5 s hint this looks at about 4.82 s, counting the step in enter(), and the next
        // check at 5.12 s.
        advance(row.seconds - 0.2);
        EXPECT_TRUE(hint->activeSelf());
        advance(0.3);
        EXPECT_FALSE(hint->activeSelf());

        // The timer has already hidden the hint, so it is shown again to prove that leaving hides
        // it as well.
        hint->setActive(true);
        leave(v);
        EXPECT_FALSE(hint->activeSelf());
        GameObject::destroy(&v);
    }
}

TEST_F(ContactsTriggers, HintVolumesStillScheduleTheirHideWithoutAManager) {
    // Clears only the controller's reference; mgr still points to the living manager, so its hint
    // can be checked below.
    ctrl->ManagerOBJ.reset();
    enter("steady");
    EXPECT_TRUE(ctrl->isInvoking("steadyfun"));
    advance(5.5); // nothing to hide: no crash
    EXPECT_FALSE(mgr->steady->activeSelf());
}

TEST_F(ContactsTriggers, LandingChoiceVolumePausesTheCareerLevelAndGoes) {
    // The pause is a static setting, so it starts from a known value before the volume is expected
    // to change it.
    AudioListener::setPause(false);
    enter("collidewithanim");
    EXPECT_TRUE(ctrl->Buttonimage->activeSelf());
    EXPECT_FALSE(mgr->NormanlCanvas->activeSelf());
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_TRUE(mgr->IsAlreadyPaused);
    // destroyed at the end of that frame
    EXPECT_EQ(GameObject::findWithTag("collidewithanim"), nullptr);
}

TEST_F(ContactsTriggers, WithoutACareerManagerTheCareerOnlyVolumesPauseAndCompleteNothing) {
    Keys::setmodedb(1);
    // With no career manager and mode 1, the button still shows but the sound goes on, and
    // CallOnce stays true because nothing ended the level.
    manager::instance.reset();
    AudioListener::setPause(false);
    enter("collidewithanim");
    EXPECT_TRUE(ctrl->Buttonimage->activeSelf());
    EXPECT_FALSE(AudioListener::pause());
    enter("levelcomplete");
    EXPECT_TRUE(ctrl->CallOnce);
}

TEST_F(ContactsTriggers, CheckpointPlaysTheStarAndGoes) {
    GameObject& v = enter("checkpoint");
    EXPECT_FALSE(v.activeSelf());
    EXPECT_TRUE(ctrl->stars->activeSelf());
    advance(0.35);
    EXPECT_TRUE(ctrl->stars->activeSelf());
    advance(0.1); // 0.45 s: the star has gone
    EXPECT_FALSE(ctrl->stars->activeSelf());
    EXPECT_FALSE(ctrl->startxt->activeSelf());
    advance(0.3); // 0.75 s: its text shows
    EXPECT_TRUE(ctrl->startxt->activeSelf());
    advance(0.7); // 1.45 s
    EXPECT_TRUE(ctrl->startxt->activeSelf());
    advance(0.1); // 1.55 s
    EXPECT_FALSE(ctrl->startxt->activeSelf());
}

TEST_F(ContactsTriggers, CheckpointNamedNWReportsTheWaterOnBoard) {
    enter("checkpoint", "NW");
    EXPECT_TRUE(mgr->waterCollected->activeSelf());
}

TEST_F(ContactsTriggers, RaceCheckpointsCountAndLogTheCount) {
    Keys::setmodedb(1);
    auto& raceLevel = GameObject::create("RaceLevel");
    raceLevel.setActive(false);
    ctrl->ManagerOBJ2 = &raceLevel.addComponent<manager2>();
    // The counter is static and outlives the level, so a count left by another test would spoil
    // the expected 2.
    manager2::Counter = 0;
    enter("checkpoint");
    enter("checkpoint");
    EXPECT_EQ(manager2::Counter, 2);
    EXPECT_TRUE(logged("1"));
    EXPECT_TRUE(logged("2"));
}

TEST_F(ContactsTriggers, GearPromptsShowTheRightButtonExceptOnAircraftTwoAndSix) {
    struct Row {
        int plane;
        const char* tag;
        bool gearDown;
        // expected: Pointer1, Pointer2, gearup, geardown, volume still there
        bool p1, p2, up, down, volumeStays;
    };
    // ClickGear prompts with the first pointer whether the gear is up or down, while ClickGeardown
    // prompts with the second only if the gear is still up. Aircraft 2 and 6 ignore the volume,
    // which therefore stays active.
    const Row rows[] = {
        {1, "ClickGear", true, true, false, true, false, false},
        {1, "ClickGear", false, true, false, true, false, false},
        {1, "ClickGeardown", false, false, true, false, true, false},
        {1, "ClickGeardown", true, false, false, false, false, false}, // already down: nothing to press
        {2, "ClickGear", true, false, false, false, false, true},
        {6, "ClickGeardown", false, false, false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.plane << " " << r.tag << " down " << r.gearDown);
        Keys::setcurrentplane(r.plane);
        gear->ISGearDown = r.gearDown;
        // Hidden again because a prompt shown by one row could otherwise still be there in the
        // next.
        for (auto* o : {&ctrl->Pointer1, &ctrl->Pointer2, &ctrl->gearupobj, &ctrl->geardownobj})
            (*o)->setActive(false);
        GameObject& v = enter(r.tag);
        EXPECT_EQ(ctrl->Pointer1->activeSelf(), r.p1);
        EXPECT_EQ(ctrl->Pointer2->activeSelf(), r.p2);
        EXPECT_EQ(ctrl->gearupobj->activeSelf(), r.up);
        EXPECT_EQ(ctrl->geardownobj->activeSelf(), r.down);
        EXPECT_EQ(v.activeSelf(), r.volumeStays);
        GameObject::destroy(&v);
        step();
    }
}

TEST_F(ContactsTriggers, LandingHandOverLowersTheGearAndGivesSmallAircraftToTheAnimation) {
    auto& holder = GameObject::create("ParentObject");
    // Away from the aircraft, so a local position of zero shows that it was moved onto the holder
    // and not merely parented.
    holder.transform().setPosition({100, 50, 0});
    ctrl->ParentObject = &holder;
    auto& animator = GameObject::create("HandOver").addComponent<Animator>();
    animator.enabled = false;
    ctrl->anim = &animator;
    // Shown first so that hiding them can be seen.
    ctrl->tutofingeranimation->setActive(true);
    ctrl->geardownobj->setActive(true);
    gear->ISGearDown = false;

    enter("OffLandButton");
    EXPECT_TRUE(gear->ISGearDown); // DownSystem
    EXPECT_FALSE(ctrl->geardownobj->activeSelf());
    EXPECT_EQ(plane->parent(), &holder);
    EXPECT_EQ(plane->transform().localPosition(), Vector3::zero());
    EXPECT_TRUE(animator.enabled);
    EXPECT_FLOAT_EQ(ctrl->PowerSlider->value(), 0.5f);
    EXPECT_FALSE(ctrl->tutofingeranimation->activeSelf());
}

TEST_F(ContactsTriggers, LandingHandOverOfABigAircraftOnlyLowersTheGear) {
    Keys::setcurrentplane(7);
    // A holder is given, so the missing parent must come from the aircraft's number and not from a
    // lack of somewhere to go.
    ctrl->ParentObject = &GameObject::create("ParentObject");
    gear->ISGearDown = false;
    enter("OffLandButton");
    EXPECT_TRUE(gear->ISGearDown);
    EXPECT_EQ(plane->parent(), nullptr);
}

TEST_F(ContactsTriggers, LandingHandOverWithTheGearDownOnlyHidesTheGearButtons) {
    ctrl->ParentObject = &GameObject::create("ParentObject");
    ctrl->gearupobj->setActive(true);
    ctrl->geardownobj->setActive(true);
    // The gear is already down, so no hand-over follows even for aircraft 1, which SetUp chose.
    gear->ISGearDown = true;
    enter("OffLandButton");
    EXPECT_FALSE(ctrl->gearupobj->activeSelf());
    EXPECT_FALSE(ctrl->geardownobj->activeSelf());
    EXPECT_EQ(plane->parent(), nullptr);
}

TEST_F(ContactsTriggers, RaceOpponentsOfTheLevelStartAtTheirVolume) {
    Keys::setmodedb(1);
    Keys::setRWhichLevel(27);
    // The list begins at level 25, so level 27 takes index 27 - 25 = 2; level 35 would give 10,
    // beyond these three entries.
    ctrl->AIplanesnew = {obj("AI25"), obj("AI26"), obj("AI27")};
    enter("checkforAi");
    EXPECT_FALSE(ctrl->AIplanesnew[0]->activeSelf());
    EXPECT_TRUE(ctrl->AIplanesnew[2]->activeSelf());

    Keys::setRWhichLevel(35); // no group for that level: nothing
    enter("checkforAi");
}

TEST_F(ContactsTriggers, OutOfModeTheOpponentVolumeDoesNothing) {
    // The mode is still 0 and level 25 would match entry 0, so only the mode keeps the opponent
    // hidden.
    Keys::setRWhichLevel(25);
    ctrl->AIplanesnew = {obj("AI25")};
    enter("checkforAi");
    EXPECT_FALSE(ctrl->AIplanesnew[0]->activeSelf());
}
