#pragma once
// Runs one rescue level. What it shares with the career manager lives in LevelRun, what it
// shares with the race manager in RaceRescueRun; this class holds only the rescue's own fields,
// operations and per-level choices.
#include <memory>
#include <string>
#include <vector>

#include "game/missions/levelrun/RaceRescueRun.h"

namespace engine {
class Animator;
class Material;
} // namespace engine

class AeroplaneController;

class manager3 : public RaceRescueRun {
  public:
    static engine::Ref<manager3> instance;
    // The render layer "new1" the aircraft is drawn on once play starts.
    static constexpr int kNew1Layer = 8;

    bool complete = false; // set by mission complete; a crash after it fails nothing

    std::vector<std::string> LevelNamesRescue;
    // The landing animations of the two landing finales: entry 0 for the first, 1 for the last.
    std::vector<ObjectRef> LandingAnimations;
    engine::Ref<engine::Animator> anim;
    engine::Ref<AeroplaneController> obj12, obj12a, obj12b, obj12c;
    ObjectRef Adsbreakrescue, currentPLANE;
    engine::Ref<engine::Text> TimeTxt;
    std::shared_ptr<engine::Material> sb;

    // Window buttons.
    ButtonRef CRestart, CMenu, CNext, CSkip, PRestart, PMenu, PResume, FRestart, FMenu;
    ObjectRef gearupobjM3, geardownobjM3;

    void lvlcompleteHandler(engine::Ref<engine::Rigidbody> body) override;
    void StartBtn_Click() override;

    // Rain falls on the second and fifth rescue levels only.
    static bool rains(int level) { return level == 38 || level == 41; }

  protected:
    PauseRules pauseRules() const override;
    void onMissionComplete(int level) override;
    // The rescue's ad comes just before the banners.
    AdAt failAdAt() const override { return AdAt::BeforeBanners; }
    AdAt completionAdAt() const override { return AdAt::BeforeBanners; }
    void onAwake() override;
    void onStart() override;
    float autoThrottleDelay(int level) const override;
    bool dropLeavesButtonShown() const override { return true; }

    int levelIndex() const override;
    void storeLevelIndex(int level) override;
    state::LevelRange levels() const override { return state::kRescueLevels; }
    int sceneNumber() const override { return state::kRescueScene; }
    const ObjectRef* spawnPointOf(int aircraft) const override;
    engine::Text* countdownText() const override;
    engine::Button* completeNextButton() const override;
    void writeStar(int level) override;
    int modePage(int level, MoveOn how) const override;

  private:
    void setUpLanding(int level);
    void wireRescueDropButton();
};
