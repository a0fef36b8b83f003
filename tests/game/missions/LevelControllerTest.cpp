// Choosing the level object per mode, the briefing and victory sounds, the coin labels.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/missions/LevelController.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"

using engine::GameObject;
using engine::Ref;

namespace {

// A level scene of race or rescue mode as far as the controller sees it: plain level objects,
// manager objects and the labels and sounds it drives.
class LevelControllerModes : public ::testing::Test {
  protected:
    // Slots run from 0 to 10, for levels and briefing clips alike.
    static constexpr int kSlots = 11;
    static constexpr double kFrame = 1.0 / 64.0;

    // Parallel lists: owners[i] is the child of levels[i] that carries the manager.
    std::vector<Ref<GameObject>> levels, owners;
    Ref<LevelController> controller;
    Ref<engine::Text> coins;
    Ref<engine::AudioSource> talk;
    Ref<GameObject> msgBox;
    // Read while a scene is being built, so a change takes effect at the next loadScene.
    bool presetManagers = true;

    void SetUp() override {
        rt.scenes().registerScene(3, "race", [this](engine::Scene&) { build<manager2>(); });
        rt.scenes().registerScene(4, "rescue", [this](engine::Scene&) { build<manager3>(); });
    }

    // Shared by both scenes, with the manager type as the only difference. The lists are cleared
    // first because some tests load a scene more than once, and old entries would shift the new
    // slots away from index 0.
    template <class M> void build() {
        levels.clear();
        owners.clear();
        for (int i = 0; i < kSlots; ++i) {
            auto& lvl = GameObject::create("Level" + std::to_string(i));
            auto& owner = GameObject::create("Manager", &lvl);
            owner.addComponent<M>();
            // Every level begins hidden, so an active one was switched on by the controller.
            lvl.setActive(false);
            levels.push_back(lvl.ref());
            owners.push_back(owner.ref());
        }
        auto& g = GameObject::create("LevelController");
        coins = Ref<engine::Text>(&GameObject::create("ComTxt").addComponent<engine::Text>());
        talk = Ref<engine::AudioSource>(&GameObject::create("Talk").addComponent<engine::AudioSource>());
        msgBox = GameObject::create("NoAds").ref();
        auto& c = g.addComponent<LevelController>();
        c.LevelIns = levels;
        c.Level = owners;
        c.ComTxt = coins;
        c.talk = talk;
        c.NoAdsAvailableMsgBox = msgBox;
        // Each slot gets a pitch of its own, from 440 Hz for slot 0 up to 540 Hz for slot 10.
        for (int i = 0; i < kSlots; ++i)
            c.conver.push_back(engine::AudioClip::beep(440.0f + 10.0f * static_cast<float>(i), 1.0f));
        // The controller is handed the manager of slot 0 whatever level is stored, so finding
        // another slot's manager later proves that it was replaced. The two fields have different
        // types, hence if constexpr: only the branch that fits M is compiled.
        if (presetManagers) {
            if constexpr (std::is_same_v<M, manager2>)
                c.manager2script = owners[0]->getComponent<manager2>();
            else
                c.manager3script = owners[0]->getComponent<manager3>();
        }
        controller = Ref<LevelController>(&c);
    }
    void frame(int n = 1) { rt.advanceFrames(n, kFrame); }

    // Declared last and so destroyed first, while the references and lists above still exist.
    engine::Runtime rt;
};

} // namespace

TEST_F(LevelControllerModes, RaceLevelObjectComesThreeSecondsAfterTheSceneOpens) {
    Keys::setmodedb(1);
    // Race slots begin at stored level 25, so 27 selects slot 2.
    Keys::setRWhichLevel(27);
    Keys::setTotalScore(1234);
    rt.scenes().loadScene(3);
    // No frame has been advanced yet: slot, manager and coin label are set by the time loadScene
    // returns, and only the level object comes later.
    EXPECT_EQ(controller->whichlevel2, 2);
    EXPECT_EQ(controller->manager2script.get(), owners[2]->getComponent<manager2>());
    EXPECT_EQ(coins->text(), "1234");
    EXPECT_EQ(Keys::HideBann(), 1);
    // 2.9 s and then 3.1 s bracket the three-second delay.
    rt.advanceSeconds(2.9, kFrame);
    EXPECT_FALSE(levels[2]->activeSelf());
    rt.advanceSeconds(0.2, kFrame);
    for (int i = 0; i < kSlots; ++i)
        EXPECT_EQ(levels[i]->activeSelf(), i == 2) << i;
}

TEST_F(LevelControllerModes, RescueLevelNeedsItsManagerReferenceUnlessForced) {
    Keys::setmodedb(2);
    // Rescue slots begin at 37, so 39 selects slot 2. Unlike in race mode, the level object is
    // active as soon as the scene has loaded.
    Keys::setRescueLevels(39);
    rt.scenes().loadScene(4);
    EXPECT_EQ(controller->whichlevel3, 2);
    EXPECT_TRUE(levels[2]->activeSelf());
    EXPECT_EQ(controller->manager3script.get(), owners[2]->getComponent<manager3>());

    // Without a manager reference the load leaves the level hidden. F() activates it all the same
    // and takes the manager from the owner in the chosen slot.
    presetManagers = false;
    rt.scenes().loadScene(4);
    EXPECT_FALSE(levels[2]->activeSelf());
    EXPECT_FALSE(controller->manager3script);
    controller->F();
    EXPECT_TRUE(levels[2]->activeSelf());
    EXPECT_EQ(controller->manager3script.get(), owners[2]->getComponent<manager3>());
}

TEST_F(LevelControllerModes, BriefingOfTheModeSlotAndTheStartReset) {
    Keys::setmodedb(2);
    Keys::setRescueLevels(40);
    // Set to 1 beforehand so that the reset at start can be seen. The message box is likewise
    // created visible and must be hidden by the controller.
    Keys::setRewardWacthed(1);
    rt.scenes().loadScene(4);
    frame();
    EXPECT_EQ(Keys::RewardWacthed(), 0);
    EXPECT_FALSE(msgBox->activeSelf());
    // Paused first, so the call has to both lift the pause and start the briefing.
    engine::AudioListener::setPause(true);
    controller->AllAudioListernerOn();
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_TRUE(talk->isPlaying());
}

TEST_F(LevelControllerModes, CoinRewardIsTheSameInEveryMode) {
    Keys::setmodedb(1);
    Keys::setRWhichLevel(30);
    Keys::setTotalScore(500);
    rt.scenes().loadScene(3);
    controller->completead();
    // 500 plus the reward of 3500; the label must follow in the same call.
    EXPECT_EQ(Keys::TotalScore(), 4000);
    EXPECT_EQ(coins->text(), "4000");
}

TEST_F(LevelControllerModes, StoredValuesAtTheEndsOf32BitsMatchNoLevelAndCoinsStopAtTheTop) {
    const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    struct Case {
        int mode, scene;
        int32_t stored;
    };
    // 24 and 36 lie just below the first race and rescue levels and would give slot -1. The lowest
    // value plus 24, less 25, falls one short of the 32-bit range; wrapping would turn it into a
    // huge positive number. The same holds for plus 36 and less 37. None of these may select a
    // slot.
    const Case cases[] = {{1, 3, lo}, {1, 3, lo + 24}, {1, 3, hi}, {1, 3, 24},
                          {2, 4, lo}, {2, 4, lo + 36}, {2, 4, hi}, {2, 4, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " stored " << c.stored);
        Keys::setmodedb(c.mode);
        (c.mode == 1 ? Keys::setRWhichLevel : Keys::setRescueLevels)(c.stored);
        presetManagers = false;
        rt.scenes().loadScene(c.scene);
        // F() also tries to activate a level without a manager reference, and 3.5 s outlasts the
        // race delay, so both ways of showing a level are covered.
        controller->F();
        rt.advanceSeconds(3.5, kFrame);
        for (int i = 0; i < kSlots; ++i)
            EXPECT_FALSE(levels[i]->activeSelf()) << i;
    }
    // Adding 3500 would pass the largest 32-bit value in both cases, by 3500 and by 2500. The
    // total has to stop at the maximum, not wrap to a negative number, and the label shows the
    // capped value.
    for (int32_t start : {hi, hi - 1000}) {
        Keys::setTotalScore(start);
        controller->completead();
        EXPECT_EQ(Keys::TotalScore(), hi);
        EXPECT_EQ(coins->text(), std::to_string(hi));
    }
}
