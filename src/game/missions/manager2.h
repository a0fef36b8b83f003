#pragma once
// Runs one race level. What it shares with the career manager lives in LevelRun, what it shares
// with the rescue manager in RaceRescueRun; this class holds only the race's own fields,
// operations and per-level choices.
#include <memory>
#include <string>
#include <vector>

#include "game/missions/levelrun/RaceRescueRun.h"

namespace engine {
class Material;
} // namespace engine

class TrafficController;

class manager2 : public RaceRescueRun {
  public:
    static engine::Ref<manager2> instance;
    static int Counter; // checkpoints passed in this race

    bool racebool1 = false;
    bool InAir = false;

    std::vector<std::string> LevelNamesRace;
    std::vector<ObjectRef> AIplanes; // opponent group of each race level
    // The opponents' path followers, started when the countdown says "GO".
    std::vector<engine::Ref<TrafficController>> AI;
    ObjectRef Adsbreakssrace, pausebutton;
    ObjectRef startcounting, throttlepoint;
    engine::Ref<engine::Text> TimeText, StartCountText;
    std::shared_ptr<engine::Material> sb, sbb, sbbb, cloudy, skyboxcloud;

    // Window buttons.
    ButtonRef NCRestart, NCMenu, NCNext, NCSkip, NPRestart, NPMenu, NPResume, NFRestart, NFMenu;
    ObjectRef gearupobjM2, geardownobjM2;

    void lvlcompleteHandler(engine::Ref<engine::Rigidbody> body) override;
    void calculatepostion(bool opponentFinished) override;
    void letsplay() override;
    void StartBtn_Click() override;
    void startbtndelay();
    void countingfunction();
    void throttletut();
    void throttle();
    void normalcanvasoff();
    void Speed_Upfast();

  protected:
    PauseRules pauseRules() const override;
    // The race's ad comes before anything else, and its flying controls go 3 s after the
    // completion window comes.
    AdAt failAdAt() const override { return AdAt::First; }
    AdAt completionAdAt() const override { return AdAt::First; }
    float flyingControlsLinger() const override { return 3.0f; }
    void movedOn(int level) override;
    void onAwake() override;
    void onStart() override;
    float autoThrottleDelay(int level) const override;

    int levelIndex() const override;
    void storeLevelIndex(int level) override;
    state::LevelRange levels() const override { return state::kRaceLevels; }
    int sceneNumber() const override { return state::kRaceScene; }
    engine::Text* countdownText() const override;
    engine::Button* completeNextButton() const override;
    void writeStar(int level) override;
    int modePage(int level, MoveOn how) const override;

  private:
    engine::Routine StartCounter();
    engine::Routine Afterspeed();
    void chooseSkyAndRain(int level);
};
