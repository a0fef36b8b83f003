// What a level start chooses and writes: the level object, the landscape, the aircraft at its
// family's spawn point with its stickers, cameras, weather and the hand-over keys.
#include "managerTestScene.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/FakeAdSdk.h"

using namespace career_test;

namespace {
// Adds nothing to CareerSceneTest, so each test starts from that fixture's defaults: no
// `configure` callback, `withAds` true and `smokeMade` 0.
class managerStart : public CareerSceneTest {};

// Compares the length of the difference, so one bound of 0.001 covers the three axes together and
// small float rounding does not fail a test.
bool near(const engine::Vector3& a, const engine::Vector3& b) {
    return (a - b).magnitude() < 1e-3f;
}
} // namespace

TEST_F(managerStart, TheControllerRunsTheLevelObjectOfTheStoredIndex) {
    loadCareer(7, 1);
    // Goes through all 25 level objects, so a second level left on fails the test just as a
    // missing one does.
    for (int l = 0; l < kLevels; ++l)
        EXPECT_EQ(active(s.levels[l]), l == 7) << l;
    ASSERT_TRUE(manager::instance);
    EXPECT_EQ(&manager::instance->gameObject(), s.levels[7].get());
    EXPECT_EQ(s.controller->whichlevel, 7);
    EXPECT_EQ(s.controller->managerscript.get(), s.levels[7]->getComponent<manager>());
    // The stored index counts from 0 and the texts count from 1, so index 7 reads "8" both in the
    // level text and in the one on the completion window.
    EXPECT_EQ(s.levelText->text(), "8");
    EXPECT_EQ(s.levelTextComp->text(), "8");
}

TEST_F(managerStart, LoadsTheLandscapeOfTheLevelOnTopOfTheLevelScene) {
    loadCareer(7, 1);
    // loadCareer has already run one frame; two more pass before the landscape scene is looked up.
    frame(2);
    EXPECT_NE(rt.scenes().sceneByName(landscapeName(7)), nullptr);
    EXPECT_EQ(rt.scenes().sceneByName(landscapeName(6)), nullptr);
    EXPECT_NE(GameObject::find("Terrain7"), nullptr);
    // Landscape 7 is registered as scene 107, so an active scene that is still 2 shows the
    // landscape was added and did not replace the career scene. The controller found below
    // confirms it.
    EXPECT_EQ(rt.scenes().activeScene().buildIndex, 2);
    ASSERT_TRUE(Level::instance);
    EXPECT_EQ(Level::instance->gameObject().name(), "Terrain7");
    EXPECT_NE(GameObject::find("LevelController"), nullptr);
}

TEST_F(managerStart, WritesTheHandOverAndBannerKeys) {
    // Both keys are set to 1 beforehand, so the zeros read below must come from the level start
    // and cannot be leftovers.
    Keys::setNext(1);
    Keys::setRewardWacthed(1);
    loadCareer(2, 1);
    EXPECT_EQ(Keys::Next(), 0);
    EXPECT_EQ(Keys::RewardWacthed(), 0);
    EXPECT_EQ(Keys::RecBannerHideDB(), 1);
    EXPECT_EQ(Keys::BannerHideDB(), 1);
    EXPECT_EQ(Keys::HideBann(), 1);
}

TEST_F(managerStart, FirstLevelRunAfterALaunchAsksForThePauseAd) {
    // The cast is unchecked and holds only while the current SDK is the fake one, which counts its
    // load requests.
    auto& sdk = static_cast<engine::FakeAdSdk&>(engine::AdSdk::current());
    Keys::setFirstTimeAd(0);
    loadCareer(2, 1);
    EXPECT_EQ(Keys::FirstTimeAd(), 1);
    // The advertising manager took the request in the first frame and asked for an interstitial.
    EXPECT_EQ(Keys::PauseAdCallDB(), 0);
    EXPECT_EQ(sdk.loadCount(engine::AdFormat::Interstitial), 1);
    EXPECT_EQ(AdsCallerManager::Instance(), s.ads.get());

    // Only the first level run after a launch asks for the pause ad; the level scene's own copy
    // of the advertising manager gives way to the first one.
    auto first = s.ads;
    // build() replaces the contents of `s`, which is why the first handle was copied beforehand.
    // After this load `s.ads` names the second scene's copy, while `first` still names the
    // instance that lived through the scene change.
    loadCareer(2, 1);
    frame();
    // The count runs on across loads, so 1 means the second level start made no request; a second
    // one would give 2.
    EXPECT_EQ(sdk.loadCount(engine::AdFormat::Interstitial), 1);
    EXPECT_FALSE(s.ads);
    EXPECT_TRUE(first);
    EXPECT_EQ(AdsCallerManager::Instance(), first.get());
}

TEST_F(managerStart, WithoutTheAdvertisingManagerNoFirstTimeAdIsAsked) {
    // build() reads this flag while the scene is made, so it has to be set before loadCareer.
    withAds = false;
    loadCareer(2, 1);
    EXPECT_EQ(Keys::FirstTimeAd(), 0);
    EXPECT_EQ(Keys::PauseAdCallDB(), 0);
    running().Pause(); // advertising forwards quietly do nothing
    // With no advertising manager to take the request, the key keeps the 1 that Pause wrote. In
    // the test above, the manager had already set it back to 0.
    EXPECT_EQ(Keys::PauseAdCallDB(), 1);
}

TEST_F(managerStart, AircraftStartsAtItsFamilySpawnPointWithItsCamera) {
    struct Case {
        int aircraft;
        int family; // 0: stays where the scene put it
        // A pointer to member names a field instead of an object. The table is filled before the
        // scenes exist and each load replaces `s`, so the handle is looked up after loadCareer
        // with `s.*(c.camera)`.
        Ref<GameObject> CareerObjects::*camera;
        Ref<GameObject> CareerObjects::*effect;
    } cases[] = {
        {1, 1, &CareerObjects::mainCamera, &CareerObjects::seFoker},
        {4, 1, &CareerObjects::mainCamera, &CareerObjects::seFoker},
        {5, 2, &CareerObjects::twoFanCamera, &CareerObjects::seTwoFan},
        {6, 3, &CareerObjects::boeingCamera, &CareerObjects::seBoeing},
        {7, 3, &CareerObjects::boeingCamera, &CareerObjects::seBoeing},
        {8, 4, &CareerObjects::mainCamera, &CareerObjects::seFoker},
        // The scene puts the transport on a runway; it flies behind the airliners' camera (with
        // none the player saw a black screen).
        {9, 0, &CareerObjects::boeingCamera, &CareerObjects::seBoeing},
    };
    // A level other than 0 shows that the level index is used too: family 2 at level 11 must stand
    // at (11, 200, 0), while level 0 would give (0, 200, 0).
    const int level = 11;
    for (const auto& c : cases) {
        loadCareer(level, c.aircraft);
        for (int a = 1; a <= 9; ++a)
            EXPECT_EQ(active(s.planes[a]), a == c.aircraft) << c.aircraft;
        const auto& plane = s.planes[c.aircraft]->transform();
        if (c.family) {
            EXPECT_TRUE(near(plane.position(), spawnAt(c.family, level))) << c.aircraft;
            // Spawn points are turned 10 degrees per family, so family 3 must face 30 degrees.
            // This proves that the rotation is taken over along with the position.
            EXPECT_NEAR(plane.eulerAngles().y, 10.0f * static_cast<float>(c.family), 1e-3f);
        } else {
            // No spawn point lies at the origin, as their y is at least 100, so a zero position
            // means that aircraft 9 was not moved.
            EXPECT_TRUE(near(plane.position(), engine::Vector3::zero()));
            auto* tutorial = s.planes[9]->getComponent<GamePlayingtutorial>();
            EXPECT_EQ(tutorial->AnimAircraft.get(), s.animAircraft.get());
            EXPECT_EQ(tutorial->Animcamera.get(), s.animCamera2.get());
        }
        EXPECT_TRUE(active(s.*(c.camera))) << c.aircraft;
        EXPECT_EQ(running().currentcam.get(), (s.*(c.camera)).get());
        EXPECT_FALSE(active(s.cockCamera));

        seconds(3.0);
        running().Speed_Up();
        // Compares member pointers, so exactly the effect named by the case may be on after
        // Speed_Up and the other two must stay off.
        for (auto e : {&CareerObjects::seFoker, &CareerObjects::seTwoFan, &CareerObjects::seBoeing})
            EXPECT_EQ(active(s.*e), e == c.effect) << c.aircraft;
        running().letsplay();
        // The loop ends at 8, so for aircraft 9 it expects none of the other eight start
        // animations to run.
        for (int a = 1; a <= 8; ++a)
            EXPECT_EQ(s.startAnimations[a]->enabled, a == c.aircraft) << c.aircraft;
    }
}

TEST_F(managerStart, AppliesTheStoredStickersAndIgnoresOutOfRangeOnes) {
    // The three keys cover an ordinary index, the first value past the end and the last valid one,
    // since stickers are numbered 0 to 15.
    Keys::setleftwing(3);
    Keys::setrightwing(16); // "no sticker"
    Keys::settailsticker(15);
    loadCareer(2, 9); // aircraft 9 is not moved but does get its stickers
    // Holders are read by child position, in the order build() adds them: 0 left wing, 1 right
    // wing, 2 tail.
    auto holder = [&](int i) { return s.planes[9]->children()[static_cast<size_t>(i)]; };
    for (int k = 0; k < kStickers; ++k) {
        EXPECT_EQ(holder(0)->children()[static_cast<size_t>(k)]->activeSelf(), k == 3);
        EXPECT_FALSE(holder(1)->children()[static_cast<size_t>(k)]->activeSelf());
        EXPECT_EQ(holder(2)->children()[static_cast<size_t>(k)]->activeSelf(), k == 15);
    }
    // Now the lower end: -1 lies just below the range and 0 is its first valid value.
    Keys::setleftwing(-1);
    Keys::settailsticker(0);
    loadCareer(2, 3);
    // Sticker 0 must stay off for -1, which rules out that a negative index is raised to 0 and
    // shown.
    EXPECT_FALSE(s.planes[3]->children()[0]->children()[0]->activeSelf());
    EXPECT_TRUE(s.planes[3]->children()[2]->children()[0]->activeSelf());
}

TEST_F(managerStart, LoadingScreenWindowsAndCamerasAtStart) {
    loadCareer(2, 1);
    EXPECT_TRUE(active(s.loadingscreen));
    EXPECT_FALSE(active(s.completeWindow));
    EXPECT_FALSE(active(s.failWindow));
    EXPECT_FALSE(active(s.pauseWindow));
    EXPECT_FALSE(active(s.dropButton->gameObject().ref()));
    EXPECT_FALSE(active(s.collectWater));
    EXPECT_FALSE(active(s.cloud1));
    EXPECT_EQ(s.mainCamera->getComponent<engine::Camera>()->farClipPlane(), 3000.0f);
    EXPECT_EQ(s.cockCamera->getComponent<engine::Camera>()->farClipPlane(), 3000.0f);
    EXPECT_EQ(engine::Device::current().sleepTimeout(), engine::Device::kNeverSleep);
    // The two checks bracket the closing time: the screen is still up after 2.9 seconds and gone
    // after 3.1.
    seconds(2.9);
    EXPECT_TRUE(active(s.loadingscreen));
    seconds(0.2);
    EXPECT_FALSE(active(s.loadingscreen));
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(managerStart, RainLevelsNeverEndOnTheRunway) {
    // Every level asks for a runway landing, so where `landinglvl` is false afterwards the level
    // start itself has cleared it. The callback stays set and acts on each load in the loop.
    configure = [](manager& m, int) { m.landinglvl = true; };
    struct Case {
        int level;
        bool rain;
    } cases[] = {{2, false}, {4, true}, {5, true}, {6, false}, {9, true}, {24, true}, {23, false}};
    // Dry levels 6 and 23 sit right beside wet levels 5 and 24, so a rule that is off by one level
    // would show.
    for (const auto& c : cases) {
        loadCareer(c.level, 2);
        EXPECT_EQ(active(s.rain), c.rain) << c.level;
        EXPECT_EQ(running().landinglvl, !c.rain) << c.level;
        EXPECT_FALSE(active(s.cloud2));
    }
}

// The numbered skies run one ahead of the stored index, so level 7 gets "sky8". A null entry means
// that the level start must leave the current skybox alone.
TEST_F(managerStart, SkyByLevelOrTheScenesOwn) {
    struct Case {
        int level;
        const char* sky; // the scene's own where null
    } cases[] = {{0, "sky1"},   {1, "sky2"},  {2, "sky3"},  {3, nullptr},  {4, "dark"},   {5, "sky6"},
                 {6, nullptr},  {7, "sky8"},  {8, "sky9"},  {10, "sky11"}, {11, "sky12"}, {12, "dark"},
                 {13, nullptr}, {14, "dark"}, {18, "dark"}, {21, "dark"},  {24, "dark"},  {23, nullptr}};
    auto own = engine::Material::create("scene sky");
    for (const auto& c : cases) {
        // The skybox is a global setting, so it is put back before each load. Otherwise a level
        // with no sky of its own would show the one chosen by the case before it.
        engine::RenderSettings::setSkybox(own);
        loadCareer(c.level, 1);
        ASSERT_TRUE(engine::RenderSettings::skybox()) << c.level;
        EXPECT_EQ(engine::RenderSettings::skybox()->name(), c.sky ? c.sky : "scene sky") << c.level;
    }
}

TEST_F(managerStart, SoundSettingPausesAudioUnlessOn) {
    Keys::setSound(0);
    loadCareer(2, 1);
    EXPECT_TRUE(engine::AudioListener::pause());
    // The second load starts with audio still paused from the first, so it also shows that a pause
    // left over from an earlier level is lifted.
    Keys::setSound(1);
    loadCareer(2, 1);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(managerStart, StoredIndicesWithoutEntriesAreLoggedNotFatal) {
    std::vector<std::string> lines;
    auto old = engine::Log::setSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
    // Valid indices are 0 to 24. With 31 no level object is switched on, so no manager sets the
    // instance.
    loadCareer(31, 1);
    frame(3);
    EXPECT_FALSE(manager::instance);
    // Level 3 exists but aircraft slot 0 is empty: the manager runs, yet no camera is chosen.
    loadCareer(3, 0);
    frame(3);
    ASSERT_TRUE(manager::instance);
    EXPECT_FALSE(running().currentcam);
    engine::Log::setSink(old);
    bool sawLevel = false, sawAircraft = false;
    for (const auto& l : lines) {
        // Searches for a part of each line, so the rest of the wording and any other messages do
        // not matter.
        sawLevel |= l.find("career level 31") != std::string::npos;
        sawAircraft |= l.find("aircraft number 0") != std::string::npos;
    }
    EXPECT_TRUE(sawLevel);
    EXPECT_TRUE(sawAircraft);
}

TEST_F(managerStart, EngineProblemHappensOnceAndStartsTheCountdown) {
    configure = [](manager& m, int) { m.TimerValue = 90.0f; };
    loadCareer(6, 1);
    running().letsplay();
    // Turned off by hand so that the check below sees EngineProblem turn it on.
    s.timeDisplay->setActive(false);
    running().EngineProblem();
    // The repeated call must do nothing, which `smokeMade` proves by staying at 1.
    running().EngineProblem();
    EXPECT_EQ(smokeMade, 1);
    ASSERT_TRUE(running().SmokeObj);
    EXPECT_EQ(running().SmokeObj->parent(), s.smokeParent.get());
    // The smoke hangs under the smoke parent and takes the local position (1, 2, 3) that build()
    // gives the smoke point.
    EXPECT_TRUE(near(running().SmokeObj->transform().localPosition(), {1, 2, 3}));
    EXPECT_TRUE(running().Timer);
    EXPECT_TRUE(running().startForce);
    EXPECT_TRUE(active(s.timeDisplay));
    EXPECT_TRUE(active(s.failureIns));
    EXPECT_TRUE(active(s.landhere));
    seconds(1.0);
    // 90 seconds less 1 leaves 89, shown as 1 minute and 29 seconds.
    EXPECT_EQ(s.timeText->text(), "01:29");
    // Together with the second above this makes 15.1 seconds since the problem began, by which
    // time the failure notice must be gone.
    seconds(14.1);
    EXPECT_FALSE(active(s.failureIns));
}

TEST_F(managerStart, GearUpCameraSwapsWithTheCameraOfItsFamily) {
    struct Case {
        int aircraft;
        Ref<GameObject> CareerObjects::*gear;
        Ref<GameObject> CareerObjects::*swapped;
    } cases[] = {
        {1, &CareerObjects::gearCamera1, &CareerObjects::mainCamera},
        {2, &CareerObjects::gearCamera2, &CareerObjects::twoFanCamera},
        {3, &CareerObjects::gearCamera3, &CareerObjects::boeingCamera},
        {7, &CareerObjects::gearCamera7, &CareerObjects::boeingCamera},
        {5, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        loadCareer(2, c.aircraft);
        // Switched on by hand, so that going off during the gear animation and coming back after
        // it are both real changes.
        if (c.swapped) (s.*(c.swapped))->setActive(true);
        running().tyresupanimationcameraon();
        // The null member pointers of aircraft 5 must not be applied to `s`, so each use of them
        // stands behind this test.
        if (c.gear) {
            EXPECT_TRUE(active(s.*(c.gear))) << c.aircraft;
            EXPECT_FALSE(active(s.*(c.swapped))) << c.aircraft;
        } else {
            EXPECT_TRUE(active(s.twoFanCamera)) << "aircraft 5 keeps its camera";
        }
        seconds(2.05);
        if (c.gear) {
            EXPECT_FALSE(active(s.*(c.gear)));
            EXPECT_TRUE(active(s.*(c.swapped)));
        }
    }
}

TEST_F(managerStart, PlayButtonStartsTheRunAndTheFirstLevelsPushTheThrottle) {
    struct Case {
        int level;
        bool autoThrottle;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        loadCareer(c.level, 4);
        seconds(3.0);
        // Paused by hand, so the check after letsplay proves that starting the run lifts the
        // pause.
        engine::AudioListener::setPause(true);
        running().letsplay();
        EXPECT_FALSE(engine::AudioListener::pause());
        EXPECT_TRUE(s.startAnimations[4]->enabled);
        EXPECT_TRUE(s.camTarget->enabled);
        EXPECT_FALSE(active(s.left));
        EXPECT_FALSE(active(s.right));
        EXPECT_FALSE(active(s.mountain));
        // Brackets the moment of the push: the slider is still 0 after 8.4 seconds and, on levels
        // 0 and 1, at 1 after 8.6.
        seconds(8.4);
        EXPECT_EQ(s.throttleSlider->value(), 0.0f);
        seconds(0.2);
        EXPECT_EQ(s.throttleSlider->value(), c.autoThrottle ? 1.0f : 0.0f) << c.level;
        // The tutorial object is expected only where the throttle does not move by itself, here on
        // level 2.
        EXPECT_EQ(active(s.tutorialObj), !c.autoThrottle) << c.level;
    }
}

TEST_F(managerStart, LandingChoiceResumesTheRun) {
    loadCareer(3, 1);
    running().IsAlreadyPaused = true; // the landing-choice volume paused the game
    frame();
    // Has to be an assertion: if the clock had not stopped, a time scale of 1 further down would
    // prove nothing.
    ASSERT_EQ(timeScale(), 0.0f);
    running().manuallandings();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(s.lookat->getComponent<engine::BoxCollider>()->enabled);
    EXPECT_TRUE(active(s.normalCanvas));
    // The pause flag stops the clock during a frame, so one more frame shows that the flag was
    // cleared and not just the time scale.
    frame();
    EXPECT_EQ(timeScale(), 1.0f);

    loadCareer(3, 1);
    running().IsAlreadyPaused = true;
    frame();
    running().AutomaticLandings();
    EXPECT_EQ(timeScale(), 1.0f);
    // build() leaves this collider disabled, so finding it enabled is the work of
    // AutomaticLandings.
    EXPECT_TRUE(s.levelcomplete->getComponent<engine::BoxCollider>()->enabled);
    EXPECT_FALSE(running().IsAlreadyPaused);
}

TEST_F(managerStart, LandingTutorialHintShowsForFifteenSeconds) {
    loadCareer(3, 1);
    running().LandingdTutorial();
    EXPECT_TRUE(active(s.upanimturtl));
    // The checks at 14.9 and 15.1 seconds bracket the moment when the hint goes away.
    seconds(14.9);
    EXPECT_TRUE(active(s.upanimturtl));
    seconds(0.2);
    EXPECT_FALSE(active(s.upanimturtl));
}
