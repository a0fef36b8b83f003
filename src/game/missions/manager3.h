#pragma once
// Runs one rescue level.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class Text;
} // namespace engine

class manager3 : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static engine::Ref<manager3> instance;

    bool Timer = false;
    float TimerValue = 0.0f;
    bool TimeStopper = false;
    bool IsAlreadyPaused = false;
    bool checker = false;
    bool chekrewpanel = true;
    int CamValue = 1;
    int counter = 0;
    bool complete = false;
    bool DropArea = false;
    bool DropOneTime = true;
    bool FireFightee = false;
    bool Goods = false;
    bool islanded = false;
    bool InArea = false;
    bool SpotLanding = false;
    bool landinglvl = false;

    std::vector<std::string> LevelNamesRescue;
    std::vector<ObjectRef> planes;
    std::vector<ObjectRef> LandingAnimations;
    ObjectRef NormanlCanvas, UICanvas, rewpanel, Adsbreakrescue, RateUs_Panel, currentPLANE;
    ObjectRef steady, lftright, updowntag, waterKit;
    ObjectRef gearupobjM3, geardownobjM3;
    ObjectRef MainCamera, finishviewcamera, AnimCamera, CockCamera, WingCamera;
    engine::Ref<engine::Text> TimeTxt;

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
