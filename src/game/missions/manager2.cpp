#include "game/missions/manager2.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/missions/levelrun/LevelRunUtil.h"
#include "game/state/Keys.h"

using engine::GameObject;
using levelrun::show;

engine::Ref<manager2> manager2::instance;
int manager2::Counter = 0;

// ---- what the race supplies ---------------------------------------------------------------

int manager2::levelIndex() const {
    return Keys::RWhichLevel();
}

void manager2::storeLevelIndex(int level) {
    Keys::setRWhichLevel(level);
}

const LevelRun::ObjectRef* manager2::spawnPointOf(int a) const {
    // Aircraft 8 and 9 stay where the scene put them.
    switch (a) {
    case 1:
    case 2:
    case 3:
    case 4:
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

engine::Text* manager2::countdownText() const {
    return TimeText.get();
}

engine::Button* manager2::completeNextButton() const {
    return NCNext.get();
}

void manager2::writeStar(int level) {
    Keys::setStarMode2(level);
}

int manager2::modePage(int n, MoveOn) const {
    if (n <= 35) return 0;
    if (n <= 40) return 1;
    if (n <= 45) return 2;
    if (n <= 51) return 3;
    return -1;
}

// ---- creation and start -------------------------------------------------------------------

void manager2::onAwake() {
    const int R = levelIndex();
    loadLandscape(LevelNamesRace, R);
    takeSpawnPoints(levelSlot(R));
    if (findAdvertising()) {
        // The race asks the advertising manager for the pause ad at once.
        Keys::setPauseAdCallDB(1);
        Keys::setFirstTimeAd(1);
    }
}

void manager2::onStart() {
    const int R = levelIndex();
    const int A = Keys::currentplane();

    instance = this;
    showLoadingScreen();
    resetTimeAndAudio();
    IsAlreadyPaused = false;

    GameObject* aircraft = placeAircraft(A);
    activateMainCamera(A);
    if (A >= 1 && A <= 8 && aircraft) applyStickers(*aircraft);

    findTaggedSounds();
    applySoundSetting();
    findLevelController();
    findWindows(false);
    WingCamera = GameObject::findWithTag("WingCamera");
    showLevelNumber(R);

    wireCameraButton();
    wireDropButton();
    hideTaskNotices();
    wireWindowButtons(
        {NCNext, NCSkip, NCRestart, NFRestart, NPRestart, NPMenu, NCMenu, NFMenu, Pausebtn, NPResume});

    hideWindows();
    findTaskObjects(false);
    show(time, Timer);
    if (InAir) engine::Log::info("ThrottleOnAuto");
    setFarClip();
    show(RateUs_Panel, false);
    writeBannerHideKeys();
}

// ---- race order, leaving ------------------------------------------------------------------

void manager2::calculatepostion(bool opponentFinished) {
    if (opponentFinished) {
        ++counter;
        return;
    }
    if (counter > 0)
        Fail();
    else
        invoke("MissonComp", 8.8f, [this] { MissonComp(); });
}

void manager2::Menufunc() {
    leaveTo(state::kMenuScene, true);
}

void manager2::Rate_Us() {
    show(RateUs_Panel, false);
}

void manager2::LaterRate() {
    show(RateUs_Panel, false);
}
