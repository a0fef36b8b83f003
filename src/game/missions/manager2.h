#pragma once
// Runs one race level.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class Text;
} // namespace engine

class manager2 : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static engine::Ref<manager2> instance;
    static int Counter; // checkpoints passed in this race

    bool Timer = false;
    float TimerValue = 0.0f;
    bool TimeStopper = false;
    bool IsAlreadyPaused = false;
    bool checker = false;
    bool chekrewpanel = true;
    int CamValue = 1;
    int counter = 0;
    bool DropArea = false;
    bool DropOneTime = true;
    bool FireFightee = false;
    bool Goods = false;
    bool islanded = false;
    bool InArea = false;
    bool SpotLanding = false;
    bool landinglvl = false;
    bool racebool1 = false;
    bool InAir = false;

    std::vector<std::string> LevelNamesRace;
    std::vector<ObjectRef> planes;
    std::vector<ObjectRef> AIplanes;
    ObjectRef NormanlCanvas, UICanvas, rewpanel, Adsbreakssrace, RateUs_Panel, pausebutton;
    ObjectRef steady, lftright, updowntag, waterKit;
    ObjectRef gearupobjM2, geardownobjM2;
    ObjectRef MainCamera, finishviewcamera, AnimCamera, CockCamera, WingCamera;
    engine::Ref<engine::Text> TimeText;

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
    void OnDropButton();
    void DropWater();
    void DropGoods();
    void WaterAidKit();
    void CollectWaterFunc();
    void CollectedWaterFunc();
    void letsplay();
    void StartBtn_Click();
    void Pause();
    void PauseRes();
    void restart();
    void Next();
    void Skip();
    void Menufunc();

  protected:
    void onStart() override;
};
