/*
 * Drives the menu from values in Keys: onStart reads them and sets the panels, locks, stars and
 * coin labels, and button handlers write them back. Starting a level runs in steps: the handler
 * stores the level number, a Fly function shows the loading overlay and waits, then a Load
 * function stores the mode and calls loadLevelScene. PlaneValue is the aircraft on display and
 * modeValue the carousel position, and the show functions work from these two. onUpdate pays out a
 * watched reward, and onDisable cancels whatever is still waiting.
 */
#include "game/menu/MainMenu.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "game/cameras/RG_RotateAround.h"
#include "game/menu/MainMenuAds.h"
#include "game/menu/MainMenuShared.h"
#include "game/menu/stickerscustomization.h"
#include "game/state/Keys.h"

using engine::GameObject;
using engine::Log;
using namespace menu_detail;

// Seconds before the loading overlay goes away; applyHandOver uses the same delay for
// MainWindowON.
float MainMenu::startLoadTime = 3.0f;
// True until the first menu start of the process, which uses it up in MMbanner.
bool MainMenu::requestonetime = true;

namespace {

// Only secure pages leave the game; anything else is refused with a log line.
void openSecureLink(const char* url) {
    // A null address becomes an empty string, which fails the test below and is refused.
    const std::string u = url ? url : "";
    if (u.rfind("https://", 0) != 0) {
        Log::warning("MainMenu: refusing to open a web address that is not https: " + u);
        return;
    }
    engine::Device::current().openURL(u);
}

// One level list: a range of unlock keys and the member vectors it fills. The element for a key is
// key - firstKey, the same in locks, buttons and stars.
struct LevelListRow {
    int firstKey, lastKey;
    const MainMenu::Objects MainMenu::*locks;
    const MainMenu::Buttons MainMenu::*buttons;
    const MainMenu::Objects MainMenu::*stars;
    int extraElement;
    int extraStarMode; // the stored "StarModeN" value that shows the extra star
    int (*storedStarMode)();
};

} // namespace

void MainMenu::onAwake() {
    // This list runs first, so an object named in both lists ends up hidden.
    for (const auto& g : setTrueAtStart)
        if (g && !g->activeSelf()) g->setActive(true);
    for (const auto& g : setFalseAtStart)
        show(g, false);
}

// The order matters. restoreAircraftAndStickers must set PlaneValue before AllPlaneON draws it,
// and applyFirstRun must store the starting sound, vibration and coins before they are read below.
void MainMenu::onStart() {
    // 1
    if (RG_RotateAround::rg) RG_RotateAround::rg->touched = true;
    AdsCallerManagerScript = menu_ads::find();
    // 2, 3
    MMbanner();
    invoke("LoadingOff", startLoadTime, [this] { LoadingOff(); });
    engine::Time::setTimeScale(1.0f);
    // 4 .. 15
    restoreAircraftAndStickers();
    applyModeUnlocks();
    applyHandOver();
    applyFirstRun();
    sound = Keys::Sound() == 1;
    // Pausing the listener is how the stored sound setting mutes the menu.
    engine::AudioListener::setPause(!sound);
    vib = Keys::Vib() == 1;
    applyCarouselLocks();
    setCoinLabels();
    // Drops a reward flag left from before this visit, so that the first onUpdate does not pay it.
    Keys::setRewardWacthed(0);
    AllPlaneON();
    buildLevelLists();
    showAll(LevelDetails, false);
    showAll(RaceLevelDetails, false);
    showAll(RescueLevelDetails, false);
    const ObjectRef* planeLocks[8] = {&plane1lock, &plane2lock, &plane3lock, &plane4lock,
                                      &plane5lock, &plane6lock, &plane7lock, &plane8lock};
    // Aircraft 1 has no lock. The lock names run one behind the aircraft: aircraft 2 uses
    // plane1lock and aircraft 9 uses plane8lock.
    for (int n = 2; n <= 9; ++n)
        show(*planeLocks[n - 2], Keys::Plane(n) == 0);
    rectbannerhide();
}

void MainMenu::restoreAircraftAndStickers() {
    // Zero means the menu has never run. Then aircraft 1 and control scheme 0 are chosen and no
    // stickers are restored; every later visit takes the stored choices and returns here.
    if (Keys::Oncetimeon() != 0) {
        PlaneValue = Keys::currentplane();
        showStickers(Keys::tailsticker(), Keys::leftwing(), Keys::rightwing());
        return;
    }
    PlaneValue = 1;
    show(FokerOBJ, true);
    Keys::setjoysticktiltcontrol(0);
    show(btt, true);
    show(bt3, false);
    Keys::setOncetimeon(1);
}

void MainMenu::showStickers(int tail, int left, int right) {
    const ObjectRef model = displayModel(PlaneValue);
    auto* s = model ? model->getComponent<stickerscustomization>() : nullptr;
    // No model for PlaneValue, or a model without the sticker component, leaves the stickers
    // untouched.
    if (!s) return;
    stickerscustomization::showOnly(s->tailstickers, tail);
    stickerscustomization::showOnly(s->wingstickersleft, left);
    stickerscustomization::showOnly(s->wingstickersright, right);
}

void MainMenu::applyModeUnlocks() {
    // The unlocks are stored, not worked out afresh, so going back to level 3 after reaching level
    // 5 does not lock race mode again. Level 10 opens both modes.
    if (Keys::WhichLevel() >= 5) Keys::setracemodelockremove(1);
    if (Keys::WhichLevel() >= 10) Keys::setrescuemodelockremove(1);
    const bool race = Keys::racemodelockremove() == 1;
    show(racemodelock, !race);
    show(racemodetutofinger, race);
    const bool rescue = Keys::rescuemodelockremove() == 1;
    show(rescuemodelock, !rescue);
    show(rescuemodetutofinger, rescue);
}

void MainMenu::applyHandOver() {
    const int page = Keys::Mode();
    // Next asks the menu to open straight on a level list. With Next 1 and Mode 2, Mode2_Levels is
    // the one page shown. Both values are then reset, so the following visit opens normally. A
    // page outside 0 to 3 would index past the array and is treated as no request.
    if (Keys::Next() == 1 && page >= 0 && page <= 3) {
        show(mainMenu, false);
        show(Levels, true);
        const ObjectRef* pages[4] = {&Mode0_Levels, &Mode1_Levels, &Mode2_Levels, &Mode3_Levels};
        for (int p = 0; p < 4; ++p)
            show(*pages[p], p == page);
        AllPlaneOff();
        Keys::setNext(0);
        Keys::setMode(0);
    } else if (Keys::load() == 1) {
        invoke("MainWindowON", startLoadTime, [this] { MainWindowON(); });
    }
}

// The two flags are tested separately, so each block runs once and a repeated call changes
// nothing.
void MainMenu::writeFirstStartValues() {
    if (Keys::Oncetimeon() == 0) {
        Keys::setjoysticktiltcontrol(0);
        Keys::setOncetimeon(1);
    }
    if (Keys::FT() == 0) {
        Keys::setcurrentplane(1);
        Keys::setTotalScore(500);
        Keys::setSound(1);
        Keys::setVib(1);
        Keys::setFT(1);
    }
}

void MainMenu::applyFirstRun() {
    // FT is set at the end of this block, so the 500 coins are granted once and later starts keep
    // the stored score.
    if (Keys::FT() != 0) return;
    Keys::setcurrentplane(1);
    Keys::setTotalScore(500);
    Keys::setSound(1);
    Keys::setVib(1);
    Keys::setFT(1);
}

void MainMenu::applyCarouselLocks() {
    if (Keys::UnlockKey(11) == 1) show(Mode2Lock, false);
    if (Keys::UnlockKey(16) == 1) show(Mode3Lock, false);
    if (Keys::UnlockKey(20) == 1) show(Mode4Lock, false);
}

void MainMenu::buildLevelLists() {
    // Key 26 is element 0 of the race list and key 36 is element 10. Career keys 1 to 24 fill
    // elements 0 to 23, so star 24 can come only from the extra star rule; star 9 of the rescue
    // list works the same way.
    static const LevelListRow rows[3] = {
        {1, 24, &MainMenu::locks, &MainMenu::ButtonsInterc, &MainMenu::Stars, 24, 24, &Keys::StarMode1},
        {26, 36, &MainMenu::locksracemode, &MainMenu::ButtonsIntercracemode, &MainMenu::StarsRace, 10, 35,
         &Keys::StarMode2},
        {38, 46, &MainMenu::RescueLockmode, &MainMenu::UnlockRescuemode, &MainMenu::StarsRescue, 9, 46,
         &Keys::StarMode3},
    };
    for (const LevelListRow& row : rows) {
        const Objects& lockList = this->*row.locks;
        const Buttons& buttonList = this->*row.buttons;
        const Objects& starList = this->*row.stars;
        for (int key = row.firstKey; key <= row.lastKey; ++key) {
            const int e = key - row.firstKey;
            const bool open = Keys::UnlockKey(key) == 1;
            showAt(lockList, e, !open);
            if (const auto* b = at(buttonList, e)) setInteractable(*b, open);
            // A locked level gets no star, and the extra star needs at least one open level in its
            // list.
            if (!open) continue;
            showAt(starList, e, true);
            if (row.storedStarMode() == row.extraStarMode) showAt(starList, row.extraElement, true);
        }
    }
}

void MainMenu::CheckStars() {
    // Each stored value is one above the last star reached, so 0 gives -1 and shows nothing.
    const int career = Keys::StarMode1() - 1, race = Keys::StarMode2() - 1, rescue = Keys::StarMode3() - 1;
    for (int k = 0; k <= 47; ++k) {
        // Stars holds all modes in one run: 0 to 24 career, 25 to 37 race, 38 to 47 rescue. With
        // StarMode2 at 30 the race limit is 29, which lights 25 to 29. Stars are only switched on
        // here, never off.
        const int reach = k <= 24 ? career : (k <= 37 ? race : rescue);
        if (reach >= k) showAt(Stars, k, true);
    }
}

void MainMenu::onUpdate() {
    updateSchemeMarkers();
    // The flag is cleared in the same frame as the payment; otherwise the reward would be paid
    // again on every update.
    if (Keys::RewardWacthed() == 1) {
        GiveReward();
        Keys::setRewardWacthed(0);
    }
    // Refreshed on each update, so a score changed by other code shows up without a call.
    setCoinLabels();
}

void MainMenu::onDisable() {
    // The delayed calls capture this, so none may stay pending once the menu is disabled.
    cancelInvoke();
    stopAllRoutines();
}

void MainMenu::setCoinLabels() {
    const std::string coins = std::to_string(Keys::TotalScore());
    for (const auto* t : {&MainText, &LevelText, &Garagetext, &SettingText, &customizationText,
                          &stickerscustomizationText, &MissionText, &RaceText, &RescueText})
        setText(*t, coins);
}

// ---- level details and the carousel -------------------------------------------------------

void MainMenu::checkDetails(int n) {
    // The old panel is hidden first, so at most one details panel is open.
    showAll(LevelDetails, false);
    ButtonSoundFunc();
    showAt(LevelDetails, n, true);
}

void MainMenu::RaceDetails(int n) {
    showAll(RaceLevelDetails, false);
    ButtonSoundFunc();
    showAt(RaceLevelDetails, n, true);
}

void MainMenu::RescueDetails(int n) {
    showAll(RescueLevelDetails, false);
    ButtonSoundFunc();
    showAt(RescueLevelDetails, n, true);
}

void MainMenu::levelSelectore(int n) {
    showAll(levelshighlighter, false);
    showAt(levelshighlighter, n, true);
}

void MainMenu::applyCarouselRow() {
    // The position on screen is not the number in the name: position 2 shows Mode5 under Mode1Tag,
    // and positions 3 to 5 show Mode2 to Mode4.
    const ObjectRef* entries[5] = {&Mode1, &Mode5, &Mode2, &Mode3, &Mode4};
    const ObjectRef* tags[5] = {&Mode1Tag, &Mode1Tag, &Mode2Tag, &Mode3Tag, &Mode4Tag};
    // Must come before anything is hidden, so a bad position leaves the current entry on screen
    // and never indexes the arrays.
    if (modeValue < 1 || modeValue > 5) return;
    for (const ObjectRef* e : {&Mode1, &Mode2, &Mode3, &Mode4, &Mode5})
        show(*e, false);
    for (const ObjectRef* t : {&Mode1Tag, &Mode2Tag, &Mode3Tag, &Mode4Tag})
        show(*t, false);
    show(*entries[modeValue - 1], true);
    show(*tags[modeValue - 1], true);
    // The arrows are switched off at both ends. modeRight adds 1 without a check of its own and
    // depends on this to stop at 5.
    setInteractable(Lvlbtnleft, modeValue != 1);
    setInteractable(Lvlbtnright, modeValue != 5);
}

void MainMenu::modeRight() {
    Log::debug("Race Mode");
    ButtonSoundFunc();
    ++modeValue;
    applyCarouselRow();
}

void MainMenu::modeLeft() {
    AllPlaneOff();
    ButtonSoundFunc();
    if (modeValue >= 2) {
        --modeValue;
        Log::debug(Log::cat("Left_Career - modeValue:", modeValue));
        applyCarouselRow();
    }
}

void MainMenu::Boeingplanecheck() {
    // Aircraft 7 to 9 may not enter race mode: they get the notice instead of the level panel.
    if (PlaneValue < 7) {
        show(BoeingNotice, false);
        show(ModesPanel, false);
        show(RaceLevelPanel, true);
    } else {
        show(BoeingNotice, true);
        show(RaceLevelPanel, false);
    }
}

void MainMenu::Boeingplusplanescheck() {
    // The same limit for rescue mode, with its own notice and panel.
    if (PlaneValue < 7) {
        show(BoiengRescueNotice, false);
        show(ModesPanelnew, false);
        show(Rescuelevelpanel, true);
    } else {
        show(BoiengRescueNotice, true);
        show(Rescuelevelpanel, false);
    }
}

// ---- loading a level ----------------------------------------------------------------------

void MainMenu::loadlevel(int i) {
    Keys::setrespawnvalue(0);
    // The level number must be stored before the scene loads, because it is handed over through
    // Keys and not as an argument. The race and rescue versions do the same with their own keys.
    Keys::setWhichLevel(i);
    Log::debug(std::to_string(i));
    ButtonSoundFunc();
    FlyFunc();
}

void MainMenu::loadlevelracemode(int i) {
    Keys::setrespawnvalue(0);
    Keys::setRWhichLevel(i);
    ButtonSoundFunc();
    FlyFuncracemode();
}

void MainMenu::LoadRescueLevelmode(int i) {
    Keys::setrespawnvalue(0);
    Keys::setRescueLevels(i);
    ButtonSoundFunc();
    RescueFlyMode();
}

void MainMenu::FlyFunc() {
    ButtonSoundFunc();
    show(Loading, true);
    // The overlay stays up for 2 s before a career load starts; race and rescue wait 1 s.
    invoke("LoadNow", 2.0f, [this] { LoadNow(); });
}

void MainMenu::FlyFuncracemode() {
    ButtonSoundFunc();
    show(Loading, true);
    invoke("LoadNowracemode", 1.0f, [this] { LoadNowracemode(); });
}

void MainMenu::RescueFlyMode() {
    ButtonSoundFunc();
    show(Loading, true);
    invoke("LoadRescueMode", 1.0f, [this] { LoadRescueMode(); });
}

void MainMenu::LoadNow() {
    // The mode is stored before the load is requested: 0 for career, 1 for race, 2 for rescue.
    Keys::setmodedb(0);
    loadLevelScene(state::kCareerScene, 0);
}

void MainMenu::LoadNowracemode() {
    Keys::setmodedb(1);
    loadLevelScene(state::kRaceScene, 1);
}

void MainMenu::LoadRescueMode() {
    Keys::setmodedb(2);
    loadLevelScene(state::kRescueScene, 2);
}

void MainMenu::loadLevelScene(int number, int mode) {
    // One level load per visit: a second press while the first loads changes nothing.
    if (requestedScene_ >= 0) return;
    auto& scenes = engine::Runtime::current().scenes();
    // A missing scene takes the overlay down again and leaves requestedScene_ at -1, so the player
    // can still pick another level.
    if (!scenes.hasScene(number)) {
        Log::warning(Log::cat("MainMenu: no level scene ", number, " for mode ", mode, " in this build"));
        show(Loading, false);
        return;
    }
    // Set before the asynchronous load begins, which closes the check at the top to further
    // presses.
    requestedScene_ = number;
    scenes.loadSceneAsync(number);
}

void MainMenu::FinalLoad() {
    show(Loading, true);
    loadLevelScene(state::kCareerScene, 0);
}

// ---- panels -------------------------------------------------------------------------------

void MainMenu::Play() {
    ButtonSoundFunc();
    show(mainMenu, false);
    show(Garage, true);
    Log::debug("Play");
}

void MainMenu::GarageForward() {
    show(Levels, false);
    show(Garage, true);
}

void MainMenu::GarageBack() {
    ButtonSoundFunc();
    MidLoad();
    invoke("Garagback2", 7.0f, [this] { Garagback2(); });
    AllPlaneOff();
}

void MainMenu::MidLoad() {
    show(Loading, true);
    invoke("LoadingOff", 2.0f, [this] { LoadingOff(); });
}

void MainMenu::Garagback2() {
    show(Levels, true);
    show(Garage, false);
}

void MainMenu::LevelBack() {
    AllPlaneON();
    ButtonSoundFunc();
    show(mainMenu, true);
    show(Levels, false);
}

void MainMenu::LoadingOff() {
    show(Loading, false);
}

void MainMenu::MainWindowON() {
    show(mainMenu, true);
    // The aircraft is brought up only while the loading overlay still covers it.
    if (isActive(Loading)) show(FokerOBJ, true);
}

void MainMenu::QuitFunc() {
    ButtonSoundFunc();
    show(QuitWindow, true);
    show(mainMenu, false);
    // The aircraft are hidden and the rectangular banner shown while the dialog is open; QuitNo
    // reverses each of these steps.
    AllPlaneOff();
    rectbannerShow();
}

void MainMenu::QuitNo() {
    ButtonSoundFunc();
    show(QuitWindow, false);
    show(mainMenu, true);
    AllPlaneON();
    rectbannerhide();
}

void MainMenu::QuitYes() {
    engine::Device::current().quit();
}

void MainMenu::effects() {
    show(gliters, true);
    invoke("effectsoff", 0.2f, [this] { effectsoff(); });
}

void MainMenu::effectsoff() {
    show(gliters, false);
}

void MainMenu::showPrivacyClicked() {
    openSecureLink(kPrivacyPolicyUrl);
}

void MainMenu::MoreGames() {
    openSecureLink(kDeveloperPageUrl);
    ButtonSoundFunc();
}

void MainMenu::ButtonSoundFunc() {
    if (ButtonSound) ButtonSound->play();
}

// ---- the orbit camera ---------------------------------------------------------------------

void MainMenu::Down() {
    // Down and Up only change the camera's touched flag, while Downw and Upw switch its whole
    // component off and on. A scene without the orbit camera is skipped.
    if (RG_RotateAround::rg) RG_RotateAround::rg->touched = false;
    Log::debug("Down");
}

void MainMenu::Up() {
    if (RG_RotateAround::rg) RG_RotateAround::rg->touched = true;
    Log::debug("Up");
}

void MainMenu::Downw() {
    if (RG_RotateAround::rg) RG_RotateAround::rg->enabled = false;
    Log::debug("Downw");
}

void MainMenu::Upw() {
    if (RG_RotateAround::rg) RG_RotateAround::rg->enabled = true;
    Log::debug("Upw");
}

// ---- advertising --------------------------------------------------------------------------

void MainMenu::MMbanner() {
    // The first menu start of the process shows no banner and only clears the flag; the second and
    // later starts ask for one.
    if (requestonetime) {
        requestonetime = false;
        return;
    }
    newbannerfunc();
}

void MainMenu::newbannerfunc() {
    menu_ads::call(AdsCallerManagerScript, menu_ads::Call::ShowTopBanner);
}
void MainMenu::ShowBanner_Func() {
    menu_ads::call(AdsCallerManagerScript, menu_ads::Call::ShowTopBanner);
}
void MainMenu::HideBanner_Func() {
    menu_ads::call(AdsCallerManagerScript, menu_ads::Call::HideTopBanner);
}
void MainMenu::BannerHide() {
    menu_ads::call(AdsCallerManagerScript, menu_ads::Call::HideTopBanner);
}
void MainMenu::rectbannerShow() {
    menu_ads::call(AdsCallerManagerScript, menu_ads::Call::ShowRectBanner);
}
void MainMenu::rectbannerhide() {
    menu_ads::call(AdsCallerManagerScript, menu_ads::Call::HideRectBanner);
}
void MainMenu::AdreqBanner() {
    menu_ads::call(AdsCallerManagerScript, menu_ads::Call::Interstitial);
}
void MainMenu::OuterCallStaticInterstitial() {
    menu_ads::call(AdsCallerManagerScript, menu_ads::Call::StaticInterstitial);
}
