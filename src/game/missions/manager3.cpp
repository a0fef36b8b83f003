#include "game/missions/manager3.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/LevelController.h"
#include "game/missions/levelrun/LevelRunUtil.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

using engine::GameObject;
using engine::Time;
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
    // Aircraft 8 starts with the small ones.
    return a == 8 ? &spawnpointplane1 : LevelRun::spawnPointOf(a);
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

float manager3::autoThrottleDelay(int n) const {
    // The first two rescues start in the air; the throttle comes up once the intro has played.
    return n == 37 || n == 38 ? 8.5f : 0.0f;
}

// ---- creation and start -------------------------------------------------------------------

void manager3::onAwake() {
    const int n = levelIndex();
    takeSpawnPoints(levelSlot(n));
    askForThePauseAd();
    setUpLanding(n);
}

void manager3::setUpLanding(int n) {
    if (n >= 37 && n <= 44) {
        landinglvl = false;
        return;
    }
    if (n != 45 && n != 46) return;
    landinglvl = true;
    // The first landing finale animates one aircraft's landing, the last one all four.
    const ObjectRef* entry = levelrun::entry(LandingAnimations, n == 45 ? 0 : 1);
    GameObject* animation = entry ? entry->get() : nullptr;
    anim = engine::Ref<engine::Animator>(animation ? animation->getComponent<engine::Animator>() : nullptr);
    auto hand = [&](const engine::Ref<AeroplaneController>& aircraft) {
        if (!aircraft) return;
        aircraft->ParentObject = animation ? animation->ref() : ObjectRef();
        aircraft->anim = anim;
    };
    hand(obj12);
    if (n == 46)
        for (const auto* aircraft : {&obj12a, &obj12b, &obj12c})
            hand(*aircraft);
}

void manager3::onStart() {
    const int n = levelIndex();
    const int A = Keys::currentplane();

    instance = this;
    loadLandscape(LevelNamesRescue, n);
    if (n == 37) landinglvl = false;
    Time::setTimeScale(1.0f);
    showLoadingScreen();
    if (Keys::inMode(state::GameMode::Rescue)) {
        show(Rain, rains(n));
        if (rains(n)) landinglvl = false;
    }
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
    wireRescueDropButton();
    wireWindowButtons({CNext, CSkip, CRestart, FRestart, PRestart, PMenu, CMenu, FMenu, Pausebtn, PResume});

    findTaggedSounds();
    applySoundSetting();
    findLevelController();
    hideWindows();
    findTaskObjects(false);
    setFarClip();
    show(RateUs_Panel, false);
    writeBannerHideKeys();
    if (sb) engine::RenderSettings::setSkybox(sb);
}

void manager3::wireRescueDropButton() {
    // The rescue scene's drop button is the one on the object tagged "Drop"; it is not hidden
    // here, the scene decides when it first shows.
    if (GameObject* drop = GameObject::findWithTag(tags::Drop))
        DropButton = engine::Ref<engine::Button>(drop->getComponent<engine::Button>());
    if (FireFightee) {
        listen(DropButton.get(), &LevelRun::DropWater);
    } else if (Goods) {
        // A goods level's drop is bound by the level object itself.
        hideTaskNotices();
    }
}

// ---- start of play, pause -----------------------------------------------------------------

void manager3::StartBtn_Click() {
    if (currentPLANE) currentPLANE->setLayer(kNew1Layer);
    LevelRun::StartBtn_Click();
}

// The rescue: as the race, without "DB"; a resumed fast-forward comes back at 2 (the frame
// step brings it to 1.7 on the next frame).
LevelRun::PauseRules manager3::pauseRules() const {
    return {true, false, true, 2.0f};
}

// ---- outcomes -----------------------------------------------------------------------------

void manager3::onMissionComplete(int level) {
    complete = true;
    engine::Log::info(engine::Log::cat("RescueLEvelComplete=", level));
}

void manager3::lvlcompleteHandler(engine::Ref<engine::Rigidbody> body) {
    // The landing cut-scene takes over from the aircraft; the window follows it.
    TimeStopper = true;
    if (LCOBj) LCOBj->FiniSound();
    show(MainCamera, false);
    show(finishviewcamera, true);
    invoke("MissonComp", 2.3f, [this] { MissonComp(); });
    invoke("rigidOff", 2.3f, [this] { rigidOff(); });
    Plane2 = body;
    levelrun::setCanvasDrawn(tags::hd, true);
    if (GameObject* player = GameObject::findWithTag(tags::Player)) player->setActive(false);
}

// ---- leaving ------------------------------------------------------------------------------
