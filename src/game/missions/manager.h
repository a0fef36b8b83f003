#pragma once
// Runs one career level: landscape, aircraft, cameras, clocks, the three windows, the way out
// of the level and the advertising points. One sits on each level object; the level controller
// activates the one of the stored level. What the three modes' managers do alike lives in
// LevelRun; this class holds the career's own fields, per-level choices and start order.
#include <memory>
#include <string>
#include <vector>

#include "game/missions/levelrun/LevelRun.h"

namespace engine {
class Material;
} // namespace engine

class manager : public LevelRun {
  public:
    static engine::Ref<manager> instance;

    // Career run state.
    float stagetime = 0.0f;
    bool isad = false;
    bool racebool = false;
    ObjectRef tempchildsaver;

    // Level data: environment scene name and the fourth spawn point per level index.
    std::vector<std::string> LevelNames;
    std::vector<ObjectRef> Lvlspawnpointplane4and5and6and7and8;
    ObjectRef spawnpointplane4and5and6and7and8;

    // Sky and weather.
    ObjectRef cloud1, cloud2, cloud3, cloud4;
    std::shared_ptr<engine::Material> skyboxlevel1, skyboxlevel2, skyboxlevel3, skyboxlevel6, skyboxlevel8,
        skyboxlevel9, skyboxlevel11, skyboxlevel12, skyboxdark;

    ObjectRef Gearupanimationcamera7;
    ObjectRef Adsbreakss;
    engine::Ref<engine::Text> TimeText, stagetimetext;

    // Window buttons.
    ButtonRef CRestart, CMenu, CNext, CSkip, PRestart, PMenu, PResume, FRestart, FMenu;
    ObjectRef gearupobjM1, geardownobjM1;

    void Next() override;
    void FinishMenu() override;
    void menufunc();
    void manuallandings();
    void AutomaticLandings();

    // The level page the menu opens on for a new level index; -1 leaves "Mode" unchanged.
    static int modePage(int newLevel);

  protected:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

    int levelIndex() const override;
    void storeLevelIndex(int level) override;
    state::LevelRange levels() const override { return state::kCareerLevels; }
    int sceneNumber() const override { return state::kCareerScene; }
    const ObjectRef* spawnPointOf(int aircraft) const override;
    GearCamera gearCameraOf(int aircraft) const override;
    engine::Text* countdownText() const override;
    engine::Button* completeNextButton() const override;
    void writeStar(int level) override;
    int modePage(int level, MoveOn) const override { return modePage(level); }
    float autoThrottleDelay(int level) const override;

  private:
    ObjectRef familyCloud(int aircraft) const;
    void chooseWeather(int level, int aircraft);
    void chooseSky(int level);
};
