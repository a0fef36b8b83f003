#pragma once
// One per level scene: activates the level object of the stored level, plays the briefing and
// the victory sound, pays the completion coins and turns a watched rewarded ad into a doubled
// reward or more countdown time.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Text;
class AudioClip;
} // namespace engine

class manager;
class manager2;
class manager3;

class LevelController : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::vector<ObjectRef> LevelIns; // per level slot: the object to activate
    std::vector<ObjectRef> Level;    // per level slot: the object carrying that level's manager
    int whichlevel = 0, whichlevel2 = 0, whichlevel3 = 0;
    engine::Ref<engine::Text> PauseTxt, FailTxt, ComTxt;
    engine::Ref<engine::AudioSource> talk;
    std::vector<std::shared_ptr<engine::AudioClip>> conver;
    engine::Ref<engine::Text> CRTEXT;
    engine::Ref<engine::AudioSource> victory;
    engine::Ref<manager> managerscript;
    engine::Ref<manager2> manager2script;
    engine::Ref<manager3> manager3script;
    int rewcounter = 0;
    int doublereward = 2000;
    ObjectRef NoAdsAvailableMsgBox;

    void completead();
    void FiniSound();
    void AllAudioListernerOn();
    void DoubleFunc();
    void Timerewwfunc();
    void level2Inst();
    void F();
    void GiveReward();
    void givetimerew();

    static constexpr int kReward = 3500;

  protected:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

  private:
    void chooseLevel(bool guarded);
    void writeCoinLabels();
    int slotOfMode() const;
};
