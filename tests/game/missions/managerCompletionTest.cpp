// Mission complete, failure, the finish sequences and what completion stores.
#include "managerTestScene.h"

using namespace career_test;

namespace {
// Each start stores 500 coins before loading, which makes the 3500 paid for a completion show as
// 4000, and then lets three seconds pass so the level is under way.
class managerCompletion : public CareerSceneTest {
  protected:
    void startAt(int level, int aircraft = 1) {
        Keys::setTotalScore(500);
        loadCareer(level, aircraft);
        seconds(3.0);
    }
};
} // namespace

TEST_F(managerCompletion, CompletionUnlocksStarsAndPays) {
    startAt(3);
    running().MissonComp();
    EXPECT_EQ(Keys::UnlockKey(4), 1);
    // The star mark takes the index of the finished level, 3, while the unlock key written is that
    // of the following one, 4.
    EXPECT_EQ(Keys::StarMode1(), 3);
    EXPECT_EQ(Keys::TotalScore(), 4000);
    EXPECT_EQ(Keys::LvlCompleteAdCallDB(), 1);
    EXPECT_EQ(s.completeCoins->text(), "4000");
    EXPECT_EQ(s.pauseCoins->text(), "4000");
    EXPECT_TRUE(active(s.completeWindow));
    EXPECT_TRUE(active(s.uiCanvas));
    EXPECT_FALSE(active(s.normalCanvas));
    EXPECT_FALSE(s.hd->getComponent<engine::Canvas>()->enabled);
    EXPECT_TRUE(s.cNext->enabled);
    EXPECT_TRUE(active(s.nextselector));
    EXPECT_FALSE(active(s.nextDisabled));
    // MissonComp opens the window at once, but the time scale is checked at zero only after a
    // frame has run.
    frame();
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(managerCompletion, ReplayingAnEarlierLevelLowersTheStarMark) {
    // The stored mark starts above the level played. Completion overwrites it with 4 and does not
    // keep the higher 12.
    Keys::setStarMode1(12);
    startAt(4);
    running().MissonComp();
    EXPECT_EQ(Keys::StarMode1(), 4);
    EXPECT_EQ(Keys::UnlockKey(5), 1);
}

TEST_F(managerCompletion, LastLevelDisablesTheNextButton) {
    startAt(24);
    running().MissonComp();
    // Level 24 still writes the unlock key for 25, although there is no next level to go to; the
    // disabled button is what stops the player, and its click reports false.
    EXPECT_EQ(Keys::UnlockKey(25), 1);
    EXPECT_EQ(Keys::StarMode1(), 24);
    EXPECT_FALSE(s.cNext->enabled);
    EXPECT_FALSE(active(s.nextselector));
    EXPECT_TRUE(active(s.nextDisabled));
    EXPECT_FALSE(s.cNext->click());
}

TEST_F(managerCompletion, DoublingPaysAgainAndRaisesTheShownFigure) {
    startAt(3);
    running().MissonComp();
    frame();
    // Asking for the double only records a request: RewardAdCallDB goes to 1 and rewcounter to 2.
    // The coins come from a later frame that finds RewardWacthed set.
    s.controller->DoubleFunc();
    EXPECT_EQ(Keys::RewardAdCallDB(), 1);
    frame(5); // no reward yet: nothing paid, the request stays
    EXPECT_EQ(Keys::TotalScore(), 4000);
    EXPECT_EQ(s.controller->rewcounter, 2);
    Keys::setRewardWacthed(1);
    frame();
    // The balance goes from 4000 to 7500, a second payment of 3500. The figure in crText is
    // separate and reads 5000, then 8000 after another double.
    EXPECT_EQ(Keys::TotalScore(), 7500);
    EXPECT_EQ(s.crText->text(), "5000");
    EXPECT_EQ(s.completeCoins->text(), "7500");
    EXPECT_EQ(Keys::RewardWacthed(), 0);
    // Unlike the extra-time reward, this one leaves the game frozen, because the completion window
    // is still open.
    EXPECT_EQ(timeScale(), 0.0f);

    s.controller->DoubleFunc();
    Keys::setRewardWacthed(1);
    frame();
    EXPECT_EQ(Keys::TotalScore(), 11000);
    EXPECT_EQ(s.crText->text(), "8000");
}

TEST_F(managerCompletion, AWatchedAdWithNothingRequestedPaysNothing) {
    startAt(3);
    // The watched flag is used up even with no request pending, so it cannot pay out for a request
    // made later. Coins stay at the 500 stored by startAt.
    Keys::setRewardWacthed(1);
    frame();
    EXPECT_EQ(Keys::RewardWacthed(), 0);
    EXPECT_EQ(Keys::TotalScore(), 500);
    EXPECT_NE(timeScale(), 0.0f);
}

TEST_F(managerCompletion, ALevelEndsOnce) {
    startAt(3);
    // The first ending wins. A second payment would show as 7500 coins, and an accepted crash
    // would open the fail window and raise its ad request.
    running().MissonComp();
    running().MissonComp(); // the delayed finish reports the same completion again
    running().Fail();       // and a crash after it
    EXPECT_EQ(Keys::TotalScore(), 4000);
    EXPECT_FALSE(active(s.failWindow));
    EXPECT_EQ(Keys::LvlFailedAdCallDB(), 0);

    // The first half unlocked level 4, so the key is cleared; otherwise the last check could not
    // tell whether the completion after the failure was ignored.
    Keys::setUnlockKey(4, 0);
    startAt(3);
    running().Fail();
    running().MissonComp();
    EXPECT_TRUE(active(s.failWindow));
    EXPECT_FALSE(active(s.completeWindow));
    EXPECT_EQ(Keys::TotalScore(), 500);
    EXPECT_EQ(Keys::UnlockKey(4), 0);
}

TEST_F(managerCompletion, FailOpensItsWindowAndFreezesTheGame) {
    startAt(3);
    running().Fail();
    EXPECT_EQ(Keys::LvlFailedAdCallDB(), 1);
    EXPECT_TRUE(active(s.failWindow));
    EXPECT_FALSE(active(s.normalCanvas));
    EXPECT_TRUE(engine::AudioListener::pause());
    frame();
    EXPECT_EQ(timeScale(), 0.0f);

    // Carrying on after a failure lets the level finish later.
    running().Failed();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(active(s.normalCanvas));
    EXPECT_FALSE(active(s.uiCanvas));
    running().MissonComp();
    EXPECT_EQ(Keys::UnlockKey(4), 1);
    EXPECT_TRUE(active(s.completeWindow));
    EXPECT_FALSE(active(s.failWindow));
}

TEST_F(managerCompletion, FinishZoneShowsTheFinishThenCompletesAfterFiveSeconds) {
    // Aircraft 2 is loaded so that planes[2], whose body is handed to the finish handler, is the
    // one being flown.
    startAt(3, 2);
    auto body = s.planes[2]->getComponent<engine::Rigidbody>();
    running().lvlcompleteHandler(body);
    EXPECT_FALSE(active(s.mainCamera));
    EXPECT_TRUE(active(s.finishCamera));
    EXPECT_TRUE(s.planes[2]->getComponent<engine::TweenAnimation>()->enabled);
    // The finish hides the normal canvas by disabling its Canvas component, not by deactivating
    // the object, and the hd canvas stays enabled until the completion itself.
    EXPECT_FALSE(s.normalCanvas->getComponent<engine::Canvas>()->enabled);
    EXPECT_TRUE(s.hd->getComponent<engine::Canvas>()->enabled);
    // The two waits bracket the five-second delay: nothing has happened at 4.9 s, and at 5.1 s the
    // window is open, the body is kinematic and the coins are paid.
    seconds(4.9);
    EXPECT_FALSE(active(s.completeWindow));
    EXPECT_FALSE(body->isKinematic());
    seconds(0.2);
    EXPECT_TRUE(active(s.completeWindow));
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(Keys::TotalScore(), 4000);
}

TEST_F(managerCompletion, CountdownStopsOnceTheFinishIsReached) {
    configure = [](manager& m, int) {
        m.Timer = true;
        m.TimerValue = 60.0f;
    };
    startAt(3);
    // Two seconds would run out well inside the 5.1 s wait, so a clock still counting would open
    // the time-out panel before the level completes.
    running().TimerValue = 2.0f;
    running().lvlcompleteHandler(s.planes[1]->getComponent<engine::Rigidbody>());
    seconds(5.1);
    EXPECT_FALSE(active(s.rewpanel));
    EXPECT_TRUE(active(s.completeWindow));
    EXPECT_EQ(Keys::UnlockKey(4), 1);
}

TEST_F(managerCompletion, OpponentsAheadFailTheRace) {
    startAt(3);
    // An argument of true counts an opponent as arrived, and false reports the player. With
    // counter at 0 the player's arrival opens neither window; after two opponents it fails the
    // level.
    running().calculatepostion(false);
    frame();
    EXPECT_FALSE(active(s.failWindow));
    EXPECT_FALSE(active(s.completeWindow));
    running().calculatepostion(true);
    running().calculatepostion(true);
    EXPECT_EQ(running().counter, 2);
    running().calculatepostion(false);
    EXPECT_TRUE(active(s.failWindow));
}

namespace {
// Sets the task flags on the level through configure, which is assigned before the load so that
// the level starts with them. Completion in these tests comes from the drop sequence and not from
// a direct MissonComp.
class managerTasks : public CareerSceneTest {
  protected:
    void startAt(int level, bool water, bool goods, bool dropArea = false) {
        // The flags are captured by copy because configure outlives this call, and references to
        // the parameters would dangle.
        configure = [=](manager& m, int) {
            m.FireFightee = water;
            m.Goods = goods;
            m.DropArea = dropArea;
        };
        loadCareer(level, 1);
        seconds(3.0);
    }
};
} // namespace

TEST_F(managerTasks, WaterKitOnLevel7DropsOnceAndCompletesSevenSecondsLater) {
    startAt(7, true, false);
    EXPECT_FALSE(active(s.dropButton->gameObject().ref()));
    EXPECT_FALSE(active(s.collectWater));
    EXPECT_FALSE(active(s.waterCollected));
    running().OnDropButton();
    EXPECT_TRUE(active(s.dropButton->gameObject().ref()));
    // On this level the kit both arms the drop and carries it out, which is why DropArea is set,
    // DropOneTime is already spent and the button is gone again.
    running().WaterAidKit();
    EXPECT_TRUE(active(s.waterKit));
    EXPECT_TRUE(running().DropArea);
    EXPECT_FALSE(running().DropOneTime);
    EXPECT_FALSE(active(s.dropButton->gameObject().ref()));
    running().DropWater(); // a second drop does nothing
    // The extra 0.05 s steps past each delay: the animation camera is on by 4.05 s and the window
    // is open by 7.1 s in total.
    seconds(4.05);
    EXPECT_TRUE(active(s.animCamera));
    EXPECT_FALSE(active(s.mainCamera));
    EXPECT_FALSE(active(s.completeWindow));
    seconds(3.05);
    EXPECT_TRUE(active(s.completeWindow));
    EXPECT_EQ(Keys::UnlockKey(8), 1);
}

TEST_F(managerTasks, DropButtonElsewhereNeedsTheLevelToArmTheDrop) {
    startAt(5, true, false);
    running().WaterAidKit(); // only "Level7" has the automatic drop
    EXPECT_FALSE(running().DropArea);
    running().OnDropButton();
    // The click is accepted, but with DropArea false nothing is dropped, so DropOneTime stays
    // true. Eight seconds is longer than the whole level 7 sequence, which rules out a late
    // completion.
    ASSERT_TRUE(s.dropButton->click());
    EXPECT_TRUE(running().DropOneTime);
    seconds(8.0);
    EXPECT_FALSE(active(s.completeWindow));
}

TEST_F(managerTasks, GoodsDropOnLevel8ShowsTheLoadAndTheWaterKit) {
    // The last argument arms the drop area from the start, so the button works here without
    // WaterAidKit being called first.
    startAt(8, false, true, true);
    EXPECT_FALSE(active(s.goods));
    running().OnDropButton();
    ASSERT_TRUE(s.dropButton->click());
    ASSERT_TRUE(s.dropButton->gameObject().activeSelf() == false);
    running().DropGoods();
    EXPECT_TRUE(active(s.goods));
    EXPECT_TRUE(active(s.waterKit));
    // The goods sequence is given more time than the water one: the camera is checked at 5.05 s
    // and the window at 8.1 s.
    seconds(5.05);
    EXPECT_TRUE(active(s.animCamera));
    seconds(3.05);
    EXPECT_TRUE(active(s.completeWindow));
}

TEST_F(managerTasks, WaterNoticesHideFiveSecondsAfterTheFirstCall) {
    startAt(7, true, false);
    running().CollectWaterFunc();
    seconds(2.0);
    // The second call must not restart the wait. The notice is gone 5.05 s after the first call,
    // whereas a restarted wait would keep it up until 7 s.
    running().CollectWaterFunc();
    EXPECT_TRUE(active(s.collectWater));
    seconds(3.05);
    EXPECT_FALSE(active(s.collectWater));
    running().CollectedWaterFunc();
    EXPECT_TRUE(active(s.waterCollected));
    seconds(5.05);
    EXPECT_FALSE(active(s.waterCollected));
}

TEST_F(managerTasks, AFullTankTakesTheSkimNoticeDown) {
    startAt(7, true, false);
    running().CollectWaterFunc();
    seconds(1.0);
    running().CollectedWaterFunc();
    EXPECT_FALSE(active(s.collectWater));
    EXPECT_TRUE(active(s.waterCollected));
    // This reaches 5.05 s after the skim notice but only 4.05 s after the full-tank one, so the
    // second notice must still be showing.
    seconds(4.05); // the skim notice's own hide still comes and changes nothing
    EXPECT_FALSE(active(s.collectWater));
    EXPECT_TRUE(active(s.waterCollected));
}
