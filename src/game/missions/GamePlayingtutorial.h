#pragma once
// Hints and throttle help on a tutorial aircraft: short-lived left/right steering hints, the
// "land here" notice and the hand-over from the intro animation to physics.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GamePlayingtutorial : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> LeftImage, RightImage;    // designer-set hint images
    engine::Ref<engine::GameObject> AnimAircraft, Animcamera; // handed in by the level manager
    engine::Ref<engine::GameObject> Aircraft;                 // its own object, set at start
    engine::Ref<engine::GameObject> CoverPanel;               // optional
    engine::Ref<engine::GameObject> AeroplaneSlider;          // carries the throttle slider
    engine::Ref<engine::GameObject> landhereuitext;           // the "land here" notice
    float timeCounterleft = 0.0f;
    float timecounterRight = 0.0f;
    bool Lefttimer = false;
    bool Righttimer = false;

    // Animation events and buttons of the tutorial levels.
    void SkipAnimation();
    void LandTutorial_1();
    void LandTutorial_2();
    void LandTutorial_3();
    void timeStarterLeft();
    void timeStoperLeft();
    void timeStarterRight();
    void timeStoperRight();
    void landherefunctionon();

  protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    void setThrottle(float value);
};
