#pragma once
// Runs one career level: landscape, aircraft, cameras, clocks, the three windows, the way out
// of the level and the advertising points. One sits on each level object; the level controller
// activates the one of the stored level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Material;
class Rigidbody;
class Slider;
class Text;
} // namespace engine

class AdsCallerManager;
class LevelController;

class manager : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    // Makes a fresh copy of a designer template (the engine-problem smoke) under `parent`.
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static engine::Ref<manager> instance;

    // Run state.
    bool Timer = false;
    float TimerValue = 0.0f;
    int minutes = 0;
    int seconds = 0;
    float stagetime = 0.0f;
    bool TimeStopper = false;
    bool IsAlreadyPaused = false;
    bool checker = false;
    bool isad = false;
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
    bool racebool = false;
    ObjectRef tempchildsaver;
    ObjectRef currentcam;
    ObjectRef SmokeObj;
    engine::Ref<engine::Rigidbody> Plane2;
    engine::Ref<AdsCallerManager> AdsCallerManagerScript;
    engine::Ref<LevelController> LCOBj;

    // Level data: environment scene name and spawn points per level index.
    std::vector<std::string> LevelNames;
    std::vector<ObjectRef> Lvlspawnpointplane1, Lvlspawnpointplane2, Lvlspawnpointplane3and4,
        Lvlspawnpointplane4and5and6and7and8;
    ObjectRef spawnpointplane1, spawnpointplane2, spawnpointplane3and4, spawnpointplane4and5and6and7and8;

    // Aircraft objects by aircraft number (entry 0 unused).
    std::vector<ObjectRef> planes;
    ObjectRef AnimAircraft, Animcamera;

    // Sky and weather.
    ObjectRef Rain, cloud1, cloud2, cloud3, cloud4;
    std::shared_ptr<engine::Material> skyboxlevel1, skyboxlevel2, skyboxlevel3, skyboxlevel6, skyboxlevel8,
        skyboxlevel9, skyboxlevel11, skyboxlevel12, skyboxdark;

    // Cameras.
    ObjectRef MainCamera, MainCameratwofan, MainCameraboeing, finishviewcamera, AnimCamera;
    ObjectRef Gearupanimationcamera1, Gearupanimationcamera2, Gearupanimationcamera3, Gearupanimationcamera4,
        Gearupanimationcamera7;
    engine::Ref<engine::Animator> roatationcameraplane1, roatationcameraplane2, roatationcameraplane3,
        roatationcameraplane4, roatationcameraplane5, roatationcameraplane6, roatationcameraplane7,
        roatationcameraplane8, CamTarget_1;

    // Screens.
    ObjectRef loadingscreen, NormanlCanvas, UICanvas, rewpanel, Adsbreakss, time;
    engine::Ref<engine::Text> TimeText, stagetimetext, levelText, levelTextComp;
    ObjectRef Left, Right, Mountain;

    // Buttons.
    engine::Ref<engine::Button> CRestart, CMenu, CNext, CSkip, PRestart, PMenu, PResume, FRestart, FMenu,
        Pausebtn, DropButton;
    ObjectRef NextDisabled, nextselector;
    ObjectRef gearupobjM1, geardownobjM1;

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
    void Fail();
    void MissonComp();
    void lvlcompleteHandler(engine::Ref<engine::Rigidbody> body);
    void calculatepostion(bool opponentFinished);

    // Advertising forwards.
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
    void letsplay();
    void StartBtn_Click();
    void Pause();
    void PauseRes();
    void restart();
    void Next();
    void Skip();
    void FinishMenu();
    void FailMenu();
    void PauseMenu();
    void menufunc();
    void Failed();
    void Speed_Up();
    void Speed_Down();
    void SliderSpeedchangebtn();
    void ChangeCAmera();
    void manuallandings();
    void AutomaticLandings();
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
    void Loading();
    void ThrotleAuto();
    void OffFailure();
    void Time0();
    void rigidOff();
    void AnimCam();
    void tyresupanimationcameraoff();

    // "{0:00}:{1:00}" of whole seconds, truncated toward zero.
    static std::string timeText(float secondsLeft, int& minutesOut, int& secondsOut);
    // The level page the menu opens on for a new level index; -1 leaves "Mode" unchanged.
    static int modePage(int newLevel);

  protected:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

  private:
    engine::Routine landingTutorial();
    ObjectRef familySpawnPoint(int aircraft) const;
    ObjectRef familyMainCamera(int aircraft) const;
    ObjectRef familySpeedEffect(int aircraft) const;
    engine::Ref<engine::Animator> familyStartAnimation(int aircraft) const;
    ObjectRef familyGearCamera(int aircraft) const;
    ObjectRef familyGearSwapCamera(int aircraft) const;
    ObjectRef familyCloud(int aircraft) const;
    engine::Slider* throttleSlider() const;
    void applyStickers(engine::GameObject& aircraft);
    void chooseSky(int level);
    void wireButtons();
    void leaveTo(int sceneNumber, bool async);

    bool completed = false;
    bool failedOnce = false;
};
