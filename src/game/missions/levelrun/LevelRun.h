#pragma once
// What the career, race and rescue level managers do alike, written once: the fields every mode
// has, the start steps each mode runs in its own order, the clocks, the windows, the way out of
// a level, the tasks, the cameras and the advertising forwards. Each mode's manager derives from
// it and supplies only what differs through the hooks below.
//
// This is how the three managers are built, not a type to program against: callers read
// "modedb" and name the manager of that mode (`manager`, `manager2`, `manager3`), each of which
// keeps its own static `instance`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/LevelIndex.h"
#include "game/state/StoredNumbers.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Rigidbody;
class Slider;
class Text;
} // namespace engine

class AdsCallerManager;
class AeroplaneUserControl4Axis;
class LevelController;

class LevelRun : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ButtonRef = engine::Ref<engine::Button>;
    // Makes a fresh copy of a designer template (the engine-problem smoke) under `parent`.
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // Run state.
    bool Timer = false;
    float TimerValue = 0.0f;
    int minutes = 0;
    int seconds = 0;
    bool TimeStopper = false;
    // PLAY was pressed. Until then the start screen covers the level: its clocks stand still
    // and the pilot's controls do nothing.
    bool playing = false;
    bool IsAlreadyPaused = false;
    bool checker = false;
    bool chekrewpanel = true;
    int CamValue = 1;
    int counter = 0;
    bool oneTime = true;
    bool startForce = false;
    bool DropArea = false;
    bool DropOneTime = true;
    bool FireFightee = false;
    bool Goods = false;
    bool islanded = false;
    bool InArea = false;
    bool SpotLanding = false;
    bool landinglvl = false;
    ObjectRef currentcam;
    ObjectRef SmokeObj;
    engine::Ref<engine::Rigidbody> Plane2;
    engine::Ref<AdsCallerManager> AdsCallerManagerScript;
    engine::Ref<LevelController> LCOBj;

    // Spawn points per level slot and the ones chosen for this level.
    std::vector<ObjectRef> Lvlspawnpointplane1, Lvlspawnpointplane2, Lvlspawnpointplane3and4;
    ObjectRef spawnpointplane1, spawnpointplane2, spawnpointplane3and4;

    // Aircraft objects by aircraft number (entry 0 unused).
    std::vector<ObjectRef> planes;
    ObjectRef AnimAircraft, Animcamera;

    ObjectRef Rain;

    // Cameras.
    ObjectRef MainCamera, MainCameratwofan, MainCameraboeing, finishviewcamera, AnimCamera;
    ObjectRef Gearupanimationcamera1, Gearupanimationcamera2, Gearupanimationcamera3, Gearupanimationcamera4;
    engine::Ref<engine::Animator> roatationcameraplane1, roatationcameraplane2, roatationcameraplane3,
        roatationcameraplane4, roatationcameraplane5, roatationcameraplane6, roatationcameraplane7,
        roatationcameraplane8, CamTarget_1;

    // Screens.
    ObjectRef loadingscreen, NormanlCanvas, UICanvas, rewpanel, time;
    engine::Ref<engine::Text> levelText, levelTextComp;
    ObjectRef Left, Right, Mountain;

    // Buttons shared by every mode's scene.
    ButtonRef Pausebtn, DropButton;
    ObjectRef NextDisabled, nextselector;

    // Speed.
    ObjectRef Throtle, SpeedUp, SpeedDown, SEFoker, SETwoFan, SEBoeing;

    // Engine problem.
    Template Smoke;
    ObjectRef SmokePoint, ParentOBj, ForcePoint;
    engine::Ref<engine::Rigidbody> PlaneRigidbody;
    ObjectRef FailureIns;
    engine::Ref<engine::AudioSource> FailureBeep;
    ObjectRef Landhere;

    // Tutorial and task objects.
    ObjectRef TutorialObj, upanimturtl, steady, lftright, updowntag, waterKit;

    // Found at start by tag.
    engine::Ref<engine::AudioSource> CPS, Notification, HitRun;
    ObjectRef MissionCompWindow, FailWindow, PauseWindow, CockCamera;
    ObjectRef CollectWater, waterCollected, GoodsOBJ;
    ObjectRef waterEmitter; // the object tagged "Water" on a water level

    // Called by the aircraft's contact handler.
    void CheckPointHandler(engine::Ref<engine::Rigidbody> body);
    void NotificationFunc();
    void LandingSound();
    void LandingSoundFunc();
    void LandUP();
    void LandedOnSpot();
    void allothercameraoffDestroy();
    virtual void Fail();
    virtual void MissonComp();
    virtual void lvlcompleteHandler(engine::Ref<engine::Rigidbody> body);
    virtual void calculatepostion(bool opponentFinished);

    // Advertising forwards; each does nothing without the advertising manager.
    void HideBanner_Func();
    void rectbannerhide();
    void ShowBanner_Func();
    void rectbannerShow();
    void ShowInterstitial();
    void ShowStaticInterstitial();

    // Water and goods tasks.
    void OnDropButton();
    void DropWater();
    void DropGoods();
    void WaterAidKit();
    void CollectWaterFunc();
    void CollectedWaterFunc();
    void CollectWaterFuncOFF();
    void CollectedWaterFuncOFF();

    // Bound to buttons, animation events or scene events.
    virtual void letsplay();
    virtual void StartBtn_Click();
    virtual void Pause();
    virtual void PauseRes();
    virtual void restart();
    virtual void Next();
    virtual void Skip();
    virtual void FinishMenu();
    void FailMenu();
    void PauseMenu();
    virtual void Failed();
    virtual void Speed_Up();
    void Speed_Down();
    void SliderSpeedchangebtn();
    void ChangeCAmera();
    void EngineProblem();
    void Mute();
    void tyresupanimationcameraon();
    void LandingdTutorial();
    void steadyfun();
    void lftrightfun();
    void updownfun();
    void steadyfunfalse();
    void lftrightfunfalse();
    void updownfunfalse();

    // Run as delayed calls.
    virtual void Loading();
    void ThrotleAuto();
    void OffFailure();
    void Time0();
    void rigidOff();
    virtual void AnimCam();
    void tyresupanimationcameraoff();

    // "{0:00}:{1:00}" of whole seconds, truncated toward zero.
    static std::string timeText(float secondsLeft, int& minutesOut, int& secondsOut);

  protected:
    LevelRun() = default;

    // ---- what each mode supplies ----------------------------------------------------------

    // How a mode's pause window differs from the career's. The career drops time to almost
    // nothing first and shows its full-screen ad after the banners; the race and the rescue show
    // the ad first and stop time outright last, and on resume also put the windows layer away and
    // swap the fast-forward buttons.
    struct PauseRules {
        bool adFirst = false;      // the ad first, time straight to 0 as the last step
        bool writesDB = true;      // "DB" = 1 besides "PauseAdCallDB"
        bool resumeTidies = false; // resume hides UICanvas, and SpeedUp for SpeedDown when fast
        float fastForward = 1.7f;  // the time scale a resumed fast-forward comes back at
    };
    virtual PauseRules pauseRules() const { return {}; }
    // The time scale fast-forward starts at; the frame step holds it at 1.7 from the next frame.
    virtual float fastForwardStart() const { return 1.7f; }

    // Where a mode's full-screen ad comes among the steps of the fail and completion windows:
    // before anything else, just before the banners, or last (the career's).
    enum class AdAt { First, BeforeBanners, Last };
    virtual AdAt failAdAt() const { return AdAt::Last; }
    virtual AdAt completionAdAt() const { return AdAt::Last; }
    // What a mode adds to the shared completion (called once it counts).
    virtual void onMissionComplete(int level) { (void)level; }
    // Seconds the flying controls stay under the completion window; 0 puts them away with it.
    virtual float flyingControlsLinger() const { return 0.0f; }

    // The stored level index of this mode and the levels it runs.
    virtual int levelIndex() const = 0;
    virtual void storeLevelIndex(int level) = 0;
    virtual state::LevelRange levels() const = 0;
    virtual int sceneNumber() const = 0;
    // Entry of the per-level arrays (landscape names, spawn points) for a level index.
    int levelSlot(int level) const { return state::slotFrom(level, levels().first); }
    // The number the player sees for a level index.
    int shownNumber(int level) const { return state::addHeld(state::slotFrom(level, levels().first), 1); }
    // The spawn point field of an aircraft number, or none: that aircraft stays where the
    // scene put it and gets the tutorial links instead. Every mode places 1 to 7 alike (1-4,
    // 5, 6-7); aircraft 8 and 9 stay unless the mode says otherwise.
    virtual const ObjectRef* spawnPointOf(int aircraft) const;
    // The gear-up camera of an aircraft number and the camera it swaps with.
    struct GearCamera {
        ObjectRef camera, swapsWith;
    };
    virtual GearCamera gearCameraOf(int aircraft) const;
    virtual engine::Text* countdownText() const = 0;
    virtual engine::Button* completeNextButton() const = 0;
    // "StarModeN" of this mode.
    virtual void writeStar(int level) = 0;
    // The level page the menu opens on after moving on to `level`; -1 leaves "Mode" alone.
    enum class MoveOn { Next, Skip };
    virtual int modePage(int level, MoveOn how) const = 0;
    // The delayed "ThrotleAuto" of a level's start of play, in seconds; 0 for none.
    virtual float autoThrottleDelay(int level) const { return 0.0f; }
    // Whether the drop button stays on the screen after a drop (the player may press again;
    // the drop happens once anyway).
    virtual bool dropLeavesButtonShown() const { return false; }

    // ---- steps every mode runs, each in the order its start gives --------------------------

    void loadLandscape(const std::vector<std::string>& names, int level);
    void takeSpawnPoints(int slot);
    // Finds the advertising manager; true when this is the first level run after a launch
    // ("FirstTimeAd" is 0 and the manager exists).
    bool findAdvertising();
    void showLoadingScreen();
    void resetTimeAndAudio();
    // Activates the chosen aircraft at its spawn point; returns it, or null when it is missing.
    engine::GameObject* placeAircraft(int aircraft);
    // The start of play proper: the clocks run and the pilot gets the controls.
    void beginPlay();
    void activateMainCamera(int aircraft);
    // Activates the chosen stickers; returns the last sticker activated.
    engine::GameObject* applyStickers(engine::GameObject& aircraft);
    void findTaggedSounds();
    void applySoundSetting();
    void findLevelController();
    void findWindows(bool pauseWindowByTag);
    void wireCameraButton();
    void wireDropButton();
    void hideTaskNotices();
    void hideWindows();
    void findTaskObjects(bool waterEmitterTaken);
    void setFarClip();
    void showLevelNumber(int level);
    void writeBannerHideKeys();
    void disableNextButton();

    // The window buttons of this mode's scene, wired only when that scene is the open one.
    struct WindowButtons {
        ButtonRef next, skip, completeRestart, failRestart, pauseRestart, pauseMenu, finishMenu, failMenu,
            pause, resume;
    };
    void wireWindowButtons(const WindowButtons& b);

    // Shows a result window over the flying controls and pauses the audio.
    void openWindow(const ObjectRef& window);
    // Moves on to `level`: the level index and the page rule. Past the mode's last level
    // there is no level object to run, so the player replays the last one.
    int moveOnTo(int level, MoveOn how);
    void leaveTo(int sceneNumber, bool async);

    engine::Slider* throttleSlider() const;
    ObjectRef familyMainCamera(int aircraft) const;
    ObjectRef familySpeedEffect(int aircraft) const;
    engine::Ref<engine::Animator> familyStartAnimation(int aircraft) const;

    // Buttons hold the manager weakly: a press after the level object is gone does nothing.
    void listen(engine::Button* button, void (LevelRun::*op)());

    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

    // A level ends once: no fail window over the completion, and one completion however many
    // finish paths report it.
    bool completed = false;
    bool failedOnce = false;

  private:
    engine::Routine landingTutorial();
    engine::Ref<AeroplaneUserControl4Axis> pilotInput_; // held still until PLAY
    void countdownStep();
};
