#pragma once
// What the race and rescue managers do alike beyond every mode's LevelRun: the pause ad asked
// for at once, the banners put away after a fail, fast-forward's faster start, the rate-us panel,
// the view from the wing and the way on to the next level. `manager2` and `manager3` derive
// from it and keep only their own fields and choices.
#include "game/missions/levelrun/LevelRun.h"

class RaceRescueRun : public LevelRun {
  public:
    // The store page the rate-us panel opens.
    static constexpr const char* kRateUsUrl = "https://skyhop.example.org/rate";

    ObjectRef RateUs_Panel, WingCamera;

    void Failed() override;
    void AnimCam() override;
    void Next() override;
    void Menufunc();
    void Rate_Us();
    void LaterRate();

  protected:
    RaceRescueRun() = default;

    // The first level run after a launch asks the advertising manager for the pause ad at once.
    void askForThePauseAd();
    // Fast-forward starts a little faster than the career's.
    float fastForwardStart() const override { return 2.0f; }
    // Told the level index Next moved on to.
    virtual void movedOn(int level) { (void)level; }
};
