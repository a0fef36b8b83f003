// The frame, the three windows, the finish and the way out of a level: what every level
// manager runs alike.
#include "game/missions/levelrun/LevelRun.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/missions/LevelController.h"
#include "game/missions/levelrun/LevelRunUtil.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

#include <cstdio>

using engine::GameObject;
using engine::Time;
using levelrun::show;

namespace {
constexpr float kFastForward = 1.7f;
} // namespace

// Cuts off the fraction and splits the rest: 75.9 gives 75, so 1 and 15 and the text 01:15. The
// out-parameters carry the same figures, which countdownStep uses to pick the label's colour.
std::string LevelRun::timeText(float secondsLeft, int& minutesOut, int& secondsOut) {
    // Past zero the display stays at 00:00 rather than showing a negative count.
    int t = secondsLeft > 0.0f ? static_cast<int>(secondsLeft) : 0;
    minutesOut = t / 60;
    secondsOut = t % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutesOut, secondsOut);
    return buf;
}

// ---- frame --------------------------------------------------------------------------------

void LevelRun::onUpdate() {
    // Repeated on every frame while checker is set, so a scale set elsewhere is overwritten on the
    // next one. A pause still wins, because onLateUpdate writes zero afterwards.
    if (checker) Time::setTimeScale(kFastForward);
    countdownStep();
    if (startForce && PlaneRigidbody && ForcePoint)
        PlaneRigidbody->addForceAtPosition(engine::Vector3(0.0f, -0.02f, 0.1f),
                                           ForcePoint->transform().localPosition(), engine::ForceMode::Force);
}

// Works in stages: nothing before Timer is set, a still display before play, a held value while
// TimeStopper is set, then the count. In the last seconds the label turns red: 14.9 left gives
// minutes 0 and seconds 14, while 15.0 does not yet qualify.
void LevelRun::countdownStep() {
    if (!Timer) return;
    if (!playing) {
        // The clock waits for PLAY; until then its box shows the time the level gives, not the
        // label's empty 00:00, which reads as no time left.
        int m = 0, s = 0;
        if (engine::Text* text = countdownText()) text->setText(timeText(TimerValue, m, s));
        return;
    }
    if (TimeStopper) return;
    TimerValue -= Time::deltaTime();
    const std::string shown = timeText(TimerValue, minutes, seconds);
    engine::Text* text = countdownText();
    if (text) text->setText(shown);
    if (TimerValue <= 0.0f) {
        show(NormanlCanvas, false);
        show(UICanvas, true);
        // Used up at the first expiry, so running out again does not offer the panel unless the
        // flag is set anew.
        if (chekrewpanel) {
            show(rewpanel, true);
            chekrewpanel = false;
        }
        engine::AudioListener::setPause(true);
        invoke("Time0", 1.5f, [this] { Time0(); });
        // Without this the expiry branch would run again on the next frame and schedule another
        // Time0.
        TimeStopper = true;
    } else if (minutes == 0 && seconds < 15) {
        // Written only when it changes; the extra-time reward sets it back to white.
        if (text && text->color() != engine::Color::red()) text->setColor(engine::Color::red());
    }
}

// Holds the pause against code that sets the scale during the frame. Whoever resumes must clear
// IsAlreadyPaused too, since a scale of 1 alone is undone here.
void LevelRun::onLateUpdate() {
    if (IsAlreadyPaused) Time::setTimeScale(0.0f);
}

// Coming back restores zero if the game's own pause was on, otherwise 1; with checker set,
// onUpdate then raises that to kFastForward.
void LevelRun::onApplicationPause(bool paused) {
    if (paused)
        Time::setTimeScale(0.0f);
    else
        Time::setTimeScale(IsAlreadyPaused ? 0.0f : 1.0f);
}

// Pending timers capture this object and coroutines use its fields, so both are ended rather than
// left to act for a disabled manager.
void LevelRun::onDisable() {
    cancelInvoke();
    stopAllRoutines();
}

// ---- operations called by the aircraft ----------------------------------------------------

void LevelRun::CheckPointHandler(engine::Ref<engine::Rigidbody>) {
    levelrun::play(CPS);
}
void LevelRun::NotificationFunc() {
    levelrun::play(Notification);
}
void LevelRun::LandingSound() {
    levelrun::play(HitRun);
}
// Records the touchdown only; the sound itself is played by LandingSound.
void LevelRun::LandingSoundFunc() {
    islanded = true;
}
void LevelRun::LandUP() {
    islanded = false;
}
void LevelRun::LandedOnSpot() {
    islanded = true;
    InArea = true;
}
void LevelRun::allothercameraoffDestroy() {
    show(CockCamera, false);
}

// ---- windows ------------------------------------------------------------------------------

void LevelRun::openWindow(const ObjectRef& window) {
    show(NormanlCanvas, false);
    show(UICanvas, true);
    show(window, true);
    engine::AudioListener::setPause(true);
}

void LevelRun::disableNextButton() {
    if (engine::Button* next = completeNextButton()) next->enabled = false;
    show(nextselector, false);
    show(NextDisabled, true);
}

// Does nothing once the level is completed or already failed. failAdAt is read once, and its value
// lets at most one of the three interstitial calls run: before the window, just before the
// banners, or after them.
void LevelRun::Fail() {
    if (completed || failedOnce) return;
    failedOnce = true;
    const AdAt ad = failAdAt();
    if (ad == AdAt::First) ShowInterstitial();
    Keys::setLvlFailedAdCallDB(1);
    openWindow(FailWindow);
    invoke("Time0", 1.5f, [this] { Time0(); });
    if (ad == AdAt::BeforeBanners) ShowInterstitial();
    ShowBanner_Func();
    IsAlreadyPaused = true;
    rectbannerShow();
    if (ad == AdAt::Last) ShowInterstitial();
}

// Takes back a fail and lets play go on. Clearing failedOnce makes Fail and MissonComp possible
// again, since both return while it is set.
void LevelRun::Failed() {
    failedOnce = false;
    Time::setTimeScale(1.0f);
    Keys::setLvlFailedAdCallDB(1);
    // A Time0 still waiting from Fail would freeze the resumed level.
    cancelInvoke("Time0");
    TimeStopper = false;
    show(PauseWindow, false);
    // The fail window goes too, or it would reappear with the next window on the UI layer.
    show(FailWindow, false);
    show(NormanlCanvas, true);
    show(UICanvas, false);
    engine::AudioListener::setPause(false);
    IsAlreadyPaused = false;
}

void LevelRun::MissonComp() {
    // Several finish paths can report the same completion; it pays and unlocks once, and not
    // over an open fail window.
    if (completed || failedOnce) return;
    // Set before the work starts, so a second timer or a late Fail returns at its guard.
    completed = true;
    // Star, ad request, coins and unlock are stored together or not at all.
    engine::PrefsGroup group("level complete");
    const int L = levelIndex();
    const AdAt ad = completionAdAt();
    if (ad == AdAt::First) ShowInterstitial();
    levelrun::setCanvasDrawn(tags::hd, false);
    onMissionComplete(L);
    if (L == levels().last) disableNextButton();
    writeStar(L);
    Keys::setLvlCompleteAdCallDB(1);
    if (LCOBj) LCOBj->completead();
    // A positive linger leaves the flying controls up for that many seconds and has a timer hide
    // them; otherwise openWindow hides them at once.
    if (const float linger = flyingControlsLinger(); linger > 0.0f) {
        invoke("normalcanvasoff", linger, [this] { show(NormanlCanvas, false); });
        show(UICanvas, true);
        show(MissionCompWindow, true);
        engine::AudioListener::setPause(true);
    } else {
        openWindow(MissionCompWindow);
    }
    Keys::setUnlockKey(state::addHeld(L, 1), 1);
    if (ad == AdAt::BeforeBanners) ShowInterstitial();
    ShowBanner_Func();
    rectbannerShow();
    if (ad == AdAt::Last) ShowInterstitial();
    invoke("Time0", 1.5f, [this] { Time0(); });
    IsAlreadyPaused = true;
}

// Runs the finish sequence: the finish camera and the player's tween get 5 seconds before
// MissonComp opens the window. MissonComp also takes away the hd canvas drawn here.
void LevelRun::lvlcompleteHandler(engine::Ref<engine::Rigidbody> body) {
    // The finish is reached: a countdown running out during the finish sequence would freeze
    // the game before the completion it waits for.
    TimeStopper = true;
    if (LCOBj) LCOBj->FiniSound();
    show(MainCamera, false);
    show(finishviewcamera, true);
    if (GameObject* player = GameObject::findWithTag(tags::Player))
        if (auto* tween = player->getComponent<engine::TweenAnimation>()) tween->enabled = true;
    invoke("MissonComp", 5.0f, [this] { MissonComp(); });
    invoke("rigidOff", 5.0f, [this] { rigidOff(); });
    Plane2 = body;
    levelrun::setCanvasDrawn(tags::NCanvas, false);
    levelrun::setCanvasDrawn(tags::hd, true);
}

// A kinematic body no longer answers to forces, which takes the aircraft out of the physics after
// the finish. The body comes from lvlcompleteHandler through Plane2.
void LevelRun::rigidOff() {
    if (Plane2) Plane2->setIsKinematic(true);
}

// Reached by timer after a drop, and gives AnimCamera 3 seconds before MissonComp.
void LevelRun::AnimCam() {
    TimeStopper = true; // the drop is made; the countdown no longer matters
    show(MainCamera, false);
    show(CockCamera, false);
    show(AnimCamera, true);
    invoke("MissonComp", 3.0f, [this] { MissonComp(); });
}

// Opponents' finishes are only counted; the call with false tests the count. One opponent home
// first makes counter 1, so that call fails the level, while at 0 it does nothing.
void LevelRun::calculatepostion(bool opponentFinished) {
    if (opponentFinished) {
        ++counter;
        return;
    }
    if (counter > 0) Fail();
}

// ---- start of play, pause -----------------------------------------------------------------

void LevelRun::Loading() {
    show(loadingscreen, false);
    rectbannerhide();
}

void LevelRun::letsplay() {
    beginPlay();
    if (LCOBj) LCOBj->AllAudioListernerOn();
    StartBtn_Click();
    if (CamTarget_1) CamTarget_1->enabled = true;
    show(Left, false);
    show(Right, false);
    show(Mountain, false);
}

void LevelRun::StartBtn_Click() {
    Time::setTimeScale(1.0f);
    if (auto anim = familyStartAnimation(Keys::currentplane())) anim->enabled = true;
    // Zero means no automatic throttle. A positive delay, such as the 8.5 seconds manager gives
    // levels 0 and 1, ends with ThrotleAuto pushing the slider to full.
    if (const float delay = autoThrottleDelay(levelIndex()); delay > 0.0f)
        invoke("ThrotleAuto", delay, [this] { ThrotleAuto(); });
}

void LevelRun::ThrotleAuto() {
    if (engine::Slider* s = throttleSlider()) s->setValue(1.0f);
    show(TutorialObj, false);
}

// Follows one of two orders. With adFirst the interstitial is asked for before the scale is
// touched, and zero is written at the end; without it time first drops to 0.0001 and the ad is
// asked for last. Either way IsAlreadyPaused makes onLateUpdate hold zero afterwards.
void LevelRun::Pause() {
    const PauseRules r = pauseRules();
    if (r.adFirst)
        ShowStaticInterstitial();
    else
        Time::setTimeScale(0.0001f);
    Keys::setPauseAdCallDB(1);
    if (r.writesDB) Keys::setDB(1);
    show(NormanlCanvas, false);
    show(UICanvas, true);
    show(PauseWindow, true);
    engine::AudioListener::setPause(true);
    ShowBanner_Func();
    rectbannerShow();
    if (!r.adFirst) ShowStaticInterstitial();
    TimeStopper = true;
    IsAlreadyPaused = true;
    if (r.adFirst) Time::setTimeScale(0.0f);
}

void LevelRun::PauseRes() {
    const PauseRules r = pauseRules();
    cancelInvoke("Time0");
    TimeStopper = false;
    show(PauseWindow, false);
    show(NormanlCanvas, true);
    engine::AudioListener::setPause(false);
    HideBanner_Func();
    rectbannerhide();
    IsAlreadyPaused = false;
    if (r.resumeTidies) show(UICanvas, false);
    engine::Slider* s = throttleSlider();
    // r.fastForward applies only with the slider at exactly 1 and checker set; otherwise, also
    // with no slider, the scale written is 1.0.
    const bool fast = s && s->value() == 1.0f && checker;
    Time::setTimeScale(fast ? r.fastForward : 1.0f);
    if (fast && r.resumeTidies) {
        show(SpeedUp, false);
        show(SpeedDown, true);
    }
}

void LevelRun::Time0() {
    Time::setTimeScale(0.0f);
}
void LevelRun::Mute() {
    engine::AudioListener::setPause(true);
}
void LevelRun::OffFailure() {
    show(FailureIns, false);
}

// ---- leaving the level --------------------------------------------------------------------

void LevelRun::leaveTo(int sceneNumber, bool async) {
    auto& scenes = engine::Runtime::current().scenes();
    if (async)
        scenes.loadSceneAsync(sceneNumber);
    else
        scenes.loadScene(sceneNumber);
}

// Stores the level to play next, held at the last one: if the last is 25, asking for 26 logs a
// warning and stores 25. The mode page is worked out from the held index, a negative page leaves
// the mode unchanged, and the stored index is returned.
int LevelRun::moveOnTo(int level, MoveOn how) {
    int n = level;
    if (n > levels().last) {
        engine::Log::warning(
            engine::Log::cat("manager: no level after ", level - 1, "; staying on ", levels().last));
        n = levels().last;
    }
    storeLevelIndex(n);
    if (const int page = modePage(n, how); page >= 0) Keys::setMode(page);
    return n;
}

// The level index is not touched, so loading the scene again replays the same level.
void LevelRun::restart() {
    show(loadingscreen, true);
    IsAlreadyPaused = false;
    HideBanner_Func();
    rectbannerhide();
    leaveTo(sceneNumber(), false);
}

void LevelRun::Next() {
    engine::PrefsGroup group("next level");
    HideBanner_Func();
    rectbannerhide();
    show(loadingscreen, true);
    Keys::setrespawnvalue(0);
    Keys::setrespawnvalue1(0);
    IsAlreadyPaused = false;
    // The loaded scene finds its level through the stored index, so this has to come before
    // leaveTo.
    moveOnTo(state::addHeld(levelIndex(), 1), MoveOn::Next);
    Keys::setNext(1);
    leaveTo(sceneNumber(), true);
}

// Unlocks the following level and moves on, but writes no star and does not call
// onMissionComplete.
void LevelRun::Skip() {
    engine::PrefsGroup group("skip");
    show(loadingscreen, true);
    IsAlreadyPaused = false;
    const int L = levelIndex();
    Keys::setUnlockKey(state::addHeld(L, 1), 1);
    moveOnTo(state::addHeld(L, 1), MoveOn::Skip);
    Keys::setNext(1);
    HideBanner_Func();
    rectbannerhide();
    leaveTo(sceneNumber(), false);
}

void LevelRun::FinishMenu() {
    // Outside the career the finish window's menu button leaves like the other two.
    FailMenu();
}

// The menu loads while this scene still runs, so the pending Time0, the scale and IsAlreadyPaused
// are all reset; otherwise the game would freeze again during the load.
void LevelRun::FailMenu() {
    cancelInvoke("Time0");
    Time::setTimeScale(1.0f);
    show(loadingscreen, true);
    HideBanner_Func();
    rectbannerhide();
    IsAlreadyPaused = false;
    leaveTo(state::kMenuScene, true);
    Keys::setmainmenubtnactive(1);
}

void LevelRun::PauseMenu() {
    FailMenu();
}
