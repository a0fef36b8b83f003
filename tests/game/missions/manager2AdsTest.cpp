// The race's first-time pause ad: asked of the advertising manager directly at creation.
#include "manager2TestScene.h"

#include "engine/services/FakeAdSdk.h"

using namespace race_test;

namespace {
class RaceAds : public RaceSceneTest {};
} // namespace

TEST_F(RaceAds, TheFirstRaceAfterALaunchHasTheInterstitialLoadedAtOnce) {
    auto fake = std::make_unique<engine::FakeAdSdk>();
    engine::FakeAdSdk& sdk = *fake;
    engine::AdSdk::install(std::move(fake));
    withAds = true;
    Keys::setFirstTimeAd(0);
    Keys::setmodedb(1);
    Keys::setRWhichLevel(25);
    Keys::setcurrentplane(1);
    rt.scenes().loadScene(3);
    // Up to the frame in which the race's level object wakes (3 s in).
    for (int i = 0; i < 400 && Keys::FirstTimeAd() == 0; ++i)
        frame();
    ASSERT_EQ(Keys::FirstTimeAd(), 1);
    EXPECT_EQ(sdk.loadCount(engine::AdFormat::Interstitial), 1) << "asked in that same frame";
    EXPECT_EQ(Keys::PauseAdCallDB(), 0) << "no request flag: the call is direct";

    loadRace(26);
    EXPECT_EQ(sdk.loadCount(engine::AdFormat::Interstitial), 1) << "only once per launch";
}
