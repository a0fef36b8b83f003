#pragma once
// Runs one race level. What it shares with the career manager lives in LevelRun; this class
// holds only the race's own fields, operations and per-level choices.
#include <memory>
#include <string>
#include <vector>

#include "game/missions/levelrun/LevelRun.h"

namespace engine {
class Material;
class PathFollower;
} // namespace engine

class manager2 : public LevelRun {
  public:
    static engine::Ref<manager2> instance;
    static int Counter; // checkpoints passed in this race

    bool racebool1 = false;
    bool InAir = false;

    std::vector<std::string> LevelNamesRace;
    std::vector<ObjectRef> AIplanes; // opponent group of each race level
    ObjectRef Adsbreakssrace, RateUs_Panel, pausebutton, WingCamera;
    ObjectRef startcounting, throttlepoint;
    engine::Ref<engine::Text> TimeText, StartCountText;
    std::shared_ptr<engine::Material> sb, sbb, sbbb, cloudy, skyboxcloud;

    // Window buttons.
    ButtonRef NCRestart, NCMenu, NCNext, NCSkip, NPRestart, NPMenu, NPResume, NFRestart, NFMenu;
    ObjectRef gearupobjM2, geardownobjM2;

    void calculatepostion(bool opponentFinished) override;
    void Menufunc();
    void Rate_Us();
    void LaterRate();

  protected:
    void onAwake() override;
    void onStart() override;

    int levelIndex() const override;
    void storeLevelIndex(int level) override;
    state::LevelRange levels() const override { return state::kRaceLevels; }
    int sceneNumber() const override { return state::kRaceScene; }
    const ObjectRef* spawnPointOf(int aircraft) const override;
    engine::Text* countdownText() const override;
    engine::Button* completeNextButton() const override;
    void writeStar(int level) override;
    int modePage(int level, MoveOn how) const override;
};
