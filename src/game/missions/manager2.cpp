/*
 * Runs a race from scene start to result on top of the shared level run. Waking loads the
 * landscape and spawn points; starting places the aircraft, picks sky and rain and wires the
 * windows. letsplay then sets off a chain of timed calls that leads through StartBtn_Click to the
 * countdown, and the opponents' path followers are switched on when that countdown ends. Finishers
 * are reported to calculatepostion, whose inherited counter decides between Fail and MissonComp.
 * The stored race index, read through levelIndex, selects the landscape, opponent group, weather
 * and throttle delay.
 */
#include "game/missions/manager2.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/PA46.h"
#include "game/missions/LevelController.h"
#include "game/missions/levelrun/LevelRunUtil.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"
#include "game/traffic/TrafficController.h"
#include "game/traffic/newtrafficrace.h"

using engine::GameObject;
using engine::Time;
using levelrun::show;

namespace {
constexpr float kFastForward = 1.7f;

// Races in which chooseSkyAndRain does not hide the Rain object. Of these, 32 has it switched on
// explicitly afterwards, while the others keep the scene's own setting.
bool rainAsTheSceneHasIt(int R) {
    return R == 28 || R == 30 || R == 32 || R == 34 || R == 35;
}

// An unassigned material leaves the current sky in place.
void setSky(const std::shared_ptr<engine::Material>& sky) {
    if (sky) engine::RenderSettings::setSkybox(sky);
}
} // namespace

// Set in onStart, not onAwake, so it does not yet point to this level's manager while objects are
// waking.
engine::Ref<manager2> manager2::instance;
int manager2::Counter = 0;

// ---- what the race supplies ---------------------------------------------------------------

int manager2::levelIndex() const {
    return Keys::RWhichLevel();
}

void manager2::storeLevelIndex(int level) {
    Keys::setRWhichLevel(level);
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
    // The first match wins: 36 fails the first test and gives page 1, while 52 falls through to
    // -1. Skipping and moving on normally lead to the same page here, unlike in the rescue.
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
    askForThePauseAd();
    // The two landing races end on the runway; the others at the finish line.
    if (R >= 25 && R <= 36) landinglvl = R == 33 || R == 34;
}

void manager2::onStart() {
    const int R = levelIndex();
    const int A = Keys::currentplane();

    instance = this;
    // The default sky goes in before chooseSkyAndRain, which replaces it for races 25 to 28 if
    // their material is assigned. The other way round, the default would overwrite their choice.
    setSky(sb);
    showLoadingScreen();
    if (Keys::inMode(state::GameMode::Race)) chooseSkyAndRain(R);
    Time::setTimeScale(1.0f);
    IsAlreadyPaused = false;
    resetTimeAndAudio();

    GameObject* aircraft = placeAircraft(A);
    activateMainCamera(A);
    if (A >= 1 && A <= 8 && aircraft) applyStickers(*aircraft);

    findTaggedSounds();
    applySoundSetting();
    findLevelController();
    findWindows(false);
    time = GameObject::findWithTag(tags::Time);
    if (GameObject* t = GameObject::findWithTag(tags::TimeText)) TimeText = t->getComponent<engine::Text>();
    WingCamera = GameObject::findWithTag(tags::WingCamera);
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

void manager2::chooseSkyAndRain(int R) {
    if (!rainAsTheSceneHasIt(R)) show(Rain, false);
    if (R == 27) setSky(sbb);
    if (R == 26) setSky(skyboxcloud);
    if (R == 28) setSky(sbbb);
    if (R == 25) setSky(cloudy);
    if (R == 32) show(Rain, true);
}

float manager2::autoThrottleDelay(int R) const {
    // Zero means no automatic throttle, because StartBtn_Click queues ThrotleAuto only for a delay
    // above zero.
    return R >= 25 && R <= 27 ? 3.0f : 0.0f;
}

// ---- start of play: the countdown ---------------------------------------------------------

void manager2::letsplay() {
    beginPlay();
    if (LCOBj) LCOBj->AllAudioListernerOn();
    StartBtn_Click();
    if (CamTarget_1) CamTarget_1->enabled = true;
    show(Mountain, false);
}

void manager2::startbtndelay() {
    invoke("StartBtn_Click", 1.0f, [this] { StartBtn_Click(); });
}

void manager2::StartBtn_Click() {
    // At time scale 1, counted from this call, the countdown starts at 0.5 s, the tutorial object
    // shows at 2 s and the throttle pointer at 3 s. In races 25 to 27 ThrotleAuto also comes at 3
    // s, half a second before "GO" appears.
    Time::setTimeScale(1.0f);
    // The opponent group appears now, but its path followers are enabled only at the end of
    // StartCounter.
    if (const ObjectRef* group = levelrun::entry(AIplanes, levelSlot(levelIndex())); group && *group)
        (*group)->setActive(true);
    if (auto anim = familyStartAnimation(Keys::currentplane())) anim->enabled = true;
    invoke("countingfunction", 0.5f, [this] { countingfunction(); });
    if (const float delay = autoThrottleDelay(levelIndex()); delay > 0.0f)
        invoke("ThrotleAuto", delay, [this] { ThrotleAuto(); });
    PA46::Gearbool = true;
}

void manager2::countingfunction() {
    startRoutine(StartCounter());
    invoke("throttletut", 1.5f, [this] { throttletut(); });
}

void manager2::throttletut() {
    show(TutorialObj, true);
    invoke("throttle", 1.0f, [this] { throttle(); });
}

void manager2::throttle() {
    engine::Log::info("throttleauto");
    show(throttlepoint, true);
}

engine::Routine manager2::StartCounter() {
    show(startcounting, true);
    // Each step stays up for one second, "GO" included, so the opponents are released four seconds
    // after the count begins.
    for (const char* step : {"3", "2", "1", "GO"}) {
        if (StartCountText) StartCountText->setText(step);
        co_await engine::seconds(1.0f);
    }
    if (StartCountText) StartCountText->enabled = false;
    show(startcounting, false);
    for (auto& opponent : AI)
        if (opponent) opponent->enabled = true;
    show(pausebutton, true);
}

// ---- pause, fail, completion --------------------------------------------------------------

// The race: the ad first, time stopped last; "DB" written; fast-forward back at 1.7.
LevelRun::PauseRules manager2::pauseRules() const {
    return {true, true, true, kFastForward};
}

void manager2::normalcanvasoff() {
    show(NormanlCanvas, false);
}

void manager2::lvlcompleteHandler(engine::Ref<engine::Rigidbody> body) {
    // A race completes through the race order, not here: the finish camera and the aircraft's
    // finish animation play while it waits.
    if (LCOBj) LCOBj->FiniSound();
    show(MainCamera, false);
    show(finishviewcamera, true);
    if (GameObject* player = GameObject::findWithTag(tags::Player))
        if (auto* tween = player->getComponent<engine::TweenAnimation>()) tween->enabled = true;
    levelrun::setCanvasDrawn(tags::hd, true);
    levelrun::setCanvasDrawn(tags::NCanvas, false);
    invoke("rigidOff", 10.0f, [this] { rigidOff(); });
    Plane2 = body;
}

// ---- race order, leaving ------------------------------------------------------------------

void manager2::calculatepostion(bool opponentFinished) {
    // Called once per finisher. Opponents only raise the counter; the player's own finish settles
    // the race. With one opponent already home the counter is 1 and the player fails at once. With
    // none it is 0 and completion follows after 8.8 s, during which a late opponent no longer
    // changes the outcome.
    if (opponentFinished) {
        ++counter;
        return;
    }
    if (counter > 0)
        Fail();
    else
        invoke("MissonComp", 8.8f, [this] { MissonComp(); });
}

void manager2::movedOn(int level) {
    engine::Log::info(engine::Log::cat("LoadRacelevel =", level));
}

// ---- fast-forward -------------------------------------------------------------------------

void manager2::Speed_Upfast() {
    checker = false;
    show(familySpeedEffect(Keys::currentplane()), true);
    newtrafficrace::carSpeed = 120.2f;
    startRoutine(Afterspeed());
    Time::setTimeScale(4.0f);
    show(SpeedDown, true);
    show(SpeedUp, false);
}

engine::Routine manager2::Afterspeed() {
    // The wait comes first, so the scale of 4 set by Speed_Upfast after starting this routine
    // holds until the wait is over.
    co_await engine::seconds(6.5f);
    Time::setTimeScale(2.5f);
}
