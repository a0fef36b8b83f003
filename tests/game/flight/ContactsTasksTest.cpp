/*
 * Tests the drop zones, checkpoint volumes named Drop, in the career, race and rescue modes.
 * Entering one shows the drop button in career mode, and on some levels arms the drop and
 * schedules it; the drop then starts the wait that completes the level. Tests advance in uneven
 * amounts to look just before and just after each due time.
 */
#include "ContactsScene.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

class ContactsTasks : public ContactsScene {
  protected:
    GameObject* dropButton = nullptr;

    void SetUp() override {
        ContactsScene::SetUp();
        dropButton = obj("DropButton");
        mgr->DropButton = &dropButton->addComponent<Button>();
    }

    void nameLevel(const char* name) { levelObject->setName(name); }
};

} // namespace

TEST_F(ContactsTasks, WaterLevelDropsByItselfAndCompletesSevenSecondsAfterTheDrop) {
    mgr->FireFightee = true;
    enter("checkpoint", "Drop");
    EXPECT_TRUE(dropButton->activeSelf());
    // enter() has used one step, so this looks at about 1.92 s and the next check at 2.12 s.
    advance(1.9);
    EXPECT_FALSE(mgr->waterKit->activeSelf());
    advance(0.2); // the drop, 2 s after the zone
    EXPECT_TRUE(mgr->waterKit->activeSelf());
    EXPECT_TRUE(mgr->DropArea);
    EXPECT_FALSE(mgr->DropOneTime);
    EXPECT_FALSE(dropButton->activeSelf());

    mgr->DropWater(); // a second press drops nothing
    advance(3.7);
    EXPECT_FALSE(mgr->AnimCamera->activeSelf());
    advance(0.3); // 4 s after the drop
    EXPECT_TRUE(mgr->AnimCamera->activeSelf());
    advance(2.7);
    EXPECT_FALSE(completed());
    advance(0.3); // 7 s after the drop
    EXPECT_TRUE(completed());
    // A completion scheduled by the second press would have come by now and paid twice.
    advance(10);
    EXPECT_EQ(completions(), 1);
}

TEST_F(ContactsTasks, GoodsLevelDropsTheLoadAndCompletesEightSecondsAfterTheDrop) {
    nameLevel("Level8");
    mgr->Goods = true;
    mgr->DropArea = true; // the goods level arms its own drop
    enter("checkpoint", "Drop");
    advance(2.1);
    EXPECT_TRUE(mgr->GoodsOBJ->activeSelf());
    EXPECT_TRUE(mgr->waterKit->activeSelf());
    EXPECT_FALSE(dropButton->activeSelf());

    mgr->DropGoods(); // a second press drops nothing
    // About 0.12 s have passed since the drop, so this looks at 7.82 s and the next check at 8.12
    // s.
    advance(7.7);
    EXPECT_FALSE(completed());
    advance(0.3); // 8 s after the drop
    EXPECT_TRUE(completed());
    advance(10);
    EXPECT_EQ(completions(), 1);
}

TEST_F(ContactsTasks, CareerDropZoneElsewhereOnlyShowsTheButton) {
    // SetUp names the level object Level7, where the same zone drops by itself; the name is what
    // differs here.
    nameLevel("Level3");
    mgr->FireFightee = true;
    enter("checkpoint", "Drop");
    EXPECT_TRUE(dropButton->activeSelf());
    EXPECT_FALSE(ctrl->isInvoking("waterThroug_CAll"));
    EXPECT_FALSE(ctrl->isInvoking("GoodsThrough_Call"));
    EXPECT_FALSE(mgr->DropArea);
    mgr->DropWater(); // not armed: nothing
    advance(10);
    EXPECT_FALSE(completed());
}

TEST_F(ContactsTasks, RaceAndRescueDropZonesArmTheDrop) {
    struct Row {
        int mode;
        bool autoDrop;
    };
    for (const Row r : {Row{1, true}, Row{2, false}}) {
        SCOPED_TRACE(r.mode);
        TearDown();
        SetUp();
        Keys::setmodedb(r.mode);
        auto& modeLevel = GameObject::create("Level7");
        modeLevel.setActive(false);
        // Copied out because each branch has a manager of its own type.
        bool armed = false;
        if (r.mode == 1) {
            auto& m = modeLevel.addComponent<manager2>();
            ctrl->ManagerOBJ2 = &m;
            enter("checkpoint", "Drop");
            armed = m.DropArea;
        } else {
            auto& m = modeLevel.addComponent<manager3>();
            ctrl->ManagerOBJ3 = &m;
            enter("checkpoint", "Drop");
            armed = m.DropArea;
        }
        EXPECT_TRUE(armed);
        // Mode 1 also schedules the drop; mode 2 only arms it.
        EXPECT_EQ(ctrl->isInvoking("waterThroug_CAll"), r.autoDrop);
    }
}
