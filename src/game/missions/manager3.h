#pragma once
// Runs one rescue level. What it shares with the career manager lives in LevelRun; this class
// holds only the rescue's own fields, operations and per-level choices.
#include <memory>
#include <string>
#include <vector>

#include "game/missions/levelrun/LevelRun.h"

namespace engine {
class Animator;
class Material;
} // namespace engine

class manager3 : public LevelRun {
  public:
    static engine::Ref<manager3> instance;

    bool complete = false; // set by mission complete; a crash after it fails nothing

    std::vector<std::string> LevelNamesRescue;
    std::vector<ObjectRef> LandingAnimations;
    engine::Ref<engine::Animator> anim;
    ObjectRef Adsbreakrescue, RateUs_Panel, currentPLANE, WingCamera;
    engine::Ref<engine::Text> TimeTxt;
    std::shared_ptr<engine::Material> sb;

    // Window buttons.
    ButtonRef CRestart, CMenu, CNext, CSkip, PRestart, PMenu, PResume, FRestart, FMenu;
    ObjectRef gearupobjM3, geardownobjM3;

    void Fail() override;
    void MissonComp() override;
    void Menufunc();
    void Rate_Us();
    void LaterRate();

  protected:
    void onAwake() override;
    void onStart() override;

    int levelIndex() const override;
    void storeLevelIndex(int level) override;
    state::LevelRange levels() const override { return state::kRescueLevels; }
    int sceneNumber() const override { return state::kRescueScene; }
    const ObjectRef* spawnPointOf(int aircraft) const override;
    engine::Text* countdownText() const override;
    engine::Button* completeNextButton() const override;
    void writeStar(int level) override;
    int modePage(int level, MoveOn how) const override;
};
