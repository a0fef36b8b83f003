/*
 * Adds clean-up to LevelRun's resume after a fail and to its drop camera, and replaces Next with a
 * version that loads the scene synchronously and reports the stored level through movedOn.
 */
#include "game/missions/levelrun/RaceRescueRun.h"

#include "engine/device/Device.h"
#include "game/ads/AdsCallerManager.h"
#include "game/missions/levelrun/LevelRunUtil.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

using levelrun::show;

void RaceRescueRun::askForThePauseAd() {
    if (findAdvertising()) {
        AdsCallerManagerScript->PauseAdCall();
        Keys::setFirstTimeAd(1);
    }
}

void RaceRescueRun::Failed() {
    LevelRun::Failed();
    HideBanner_Func();
    rectbannerhide();
}

void RaceRescueRun::AnimCam() {
    LevelRun::AnimCam();
    show(WingCamera, false);
}

void RaceRescueRun::Next() {
    show(loadingscreen, true);
    Keys::setrespawnvalue(0);
    Keys::setrespawnvalue1(0);
    IsAlreadyPaused = false;
    // moveOnTo may hold the index at the last level, so movedOn is given its result, not the level
    // asked for.
    movedOn(moveOnTo(state::addHeld(levelIndex(), 1), MoveOn::Next));
    Keys::setNext(1);
    HideBanner_Func();
    rectbannerhide();
    leaveTo(sceneNumber(), false);
}

void RaceRescueRun::Menufunc() {
    leaveTo(state::kMenuScene, true);
}

void RaceRescueRun::Rate_Us() {
    // Without a connection neither the page nor the counter is touched, yet the panel still
    // closes.
    if (engine::Device::current().internetReachability() != engine::NetworkReachability::NotReachable) {
        engine::Device::current().openURL(kRateUsUrl);
        Keys::setRateUs_Counter(11);
    }
    show(RateUs_Panel, false);
}

void RaceRescueRun::LaterRate() {
    show(RateUs_Panel, false);
}
