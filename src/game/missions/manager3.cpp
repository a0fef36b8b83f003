#include "game/missions/manager3.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsCallerManager.h"
#include "game/missions/levelrun/LevelRunUtil.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

using engine::GameObject;
using levelrun::show;

engine::Ref<manager3> manager3::instance;

// ---- what the rescue supplies -------------------------------------------------------------

int manager3::levelIndex() const {
    return Keys::RescueLevels();
}

void manager3::storeLevelIndex(int level) {
    Keys::setRescueLevels(level);
}

const LevelRun::ObjectRef* manager3::spawnPointOf(int a) const {
    switch (a) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
        return &spawnpointplane1;
    case 5:
        return &spawnpointplane2;
    case 6:
    case 7:
        return &spawnpointplane3and4;
    default:
        return nullptr;
    }
}

engine::Text* manager3::countdownText() const {
    return TimeTxt.get();
}

engine::Button* manager3::completeNextButton() const {
    return CNext.get();
}

void manager3::writeStar(int level) {
    Keys::setStarMode3(level);
}

int manager3::modePage(int n, MoveOn how) const {
    if (how == MoveOn::Skip) {
        if (n <= 9) return 0;
        if (n <= 38) return 1;
        if (n <= 40) return 2;
        if (n <= 45) return 3;
        return -1;
    }
    if (n <= 38) return 0;
    if (n <= 40) return 1;
    if (n <= 44) return 2;
    if (n <= 51) return 3;
    return -1;
}

// ---- creation and start -------------------------------------------------------------------

void manager3::onAwake() {
    takeSpawnPoints(levelSlot(levelIndex()));
    if (findAdvertising()) {
        // Race and rescue ask the advertising manager for the pause ad at once.
        AdsCallerManagerScript->PauseAdCall();
        Keys::setFirstTimeAd(1);
    }
}

void manager3::onStart() {
    const int n = levelIndex();
    const int A = Keys::currentplane();

    instance = this;
    loadLandscape(LevelNamesRescue, n);
    showLoadingScreen();
    IsAlreadyPaused = false;
    complete = false;
    resetTimeAndAudio();

    GameObject* aircraft = placeAircraft(A);
    activateMainCamera(A);
    if (A >= 1 && A <= 8 && aircraft) applyStickers(*aircraft);

    findWindows(true);
    if (GameObject* display = GameObject::findWithTag(tags::Time)) time = display->ref();
    WingCamera = GameObject::findWithTag(tags::WingCamera);
    showLevelNumber(n);

    wireCameraButton();
    wireDropButton();
    wireWindowButtons({CNext, CSkip, CRestart, FRestart, PRestart, PMenu, CMenu, FMenu, Pausebtn, PResume});

    findTaggedSounds();
    applySoundSetting();
    findLevelController();
    hideWindows();
    findTaskObjects(false);
    setFarClip();
    show(RateUs_Panel, false);
    writeBannerHideKeys();
}

// ---- outcomes, leaving --------------------------------------------------------------------

void manager3::Fail() {
    if (complete) return;
    LevelRun::Fail();
}

void manager3::MissonComp() {
    LevelRun::MissonComp();
    complete = true;
}

void manager3::Menufunc() {
    leaveTo(state::kMenuScene, true);
}

void manager3::Rate_Us() {
    show(RateUs_Panel, false);
}

void manager3::LaterRate() {
    show(RateUs_Panel, false);
}
