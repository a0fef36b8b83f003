/*
 * Chooses the level object and manager for the current game mode from the stored level number,
 * then pays out ad rewards and keeps the coin labels current during play. onAwake makes the choice
 * with guards and F repeats it without them. A reward takes two stages: DoubleFunc or Timerewwfunc
 * notes its kind in rewcounter and raises a request key, and onUpdate pays once the watched key
 * reads 1.
 */
#include "game/missions/LevelController.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"
#include "game/state/StoredNumbers.h"

namespace {

// Given to state::slotFrom with the stored level number to get the index used in the level lists.
constexpr int kRaceFirst = 25;
constexpr int kRescueFirst = 37;

template <class T> const T* entry(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

engine::GameObject* objectAt(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    const auto* e = entry(list, index);
    return e ? e->get() : nullptr;
}

void setLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

} // namespace

void LevelController::onAwake() {
    chooseLevel(true);
}

// With guarded set, career and race replace a manager reference only if one is already there,
// rescue does nothing unless both its level object and its reference exist, and the race level
// comes on after a delay. Unguarded, all of this happens at once.
void LevelController::chooseLevel(bool guarded) {
    Keys::setHideBann(1);
    const auto mode = Keys::gameMode();
    if (mode == state::GameMode::Career) {
        whichlevel = Keys::WhichLevel();
        // LevelIns and Level share one index: the first holds the object to switch on, the second
        // the object that carries the manager.
        if (engine::GameObject* lvl = objectAt(LevelIns, whichlevel))
            lvl->setActive(true);
        else
            engine::Log::error(
                engine::Log::cat("LevelController: no level object for career level ", whichlevel));
        if (engine::GameObject* owner = objectAt(Level, whichlevel); owner && (managerscript || !guarded))
            managerscript = owner->getComponent<manager>();
    } else if (mode == state::GameMode::Race) {
        whichlevel2 = state::slotFrom(Keys::RWhichLevel(), kRaceFirst);
        // The manager lookup below does not wait for these 3 s, so it runs before the race level
        // object is switched on.
        if (guarded)
            invoke("level2Inst", 3.0f, [this] { level2Inst(); });
        else
            level2Inst();
        if (engine::GameObject* owner = objectAt(Level, whichlevel2); owner && (manager2script || !guarded))
            manager2script = owner->getComponent<manager2>();
    } else if (mode == state::GameMode::Rescue) {
        whichlevel3 = state::slotFrom(Keys::RescueLevels(), kRescueFirst);
        engine::GameObject* lvl = objectAt(LevelIns, whichlevel3);
        if (!guarded || (lvl && manager3script)) {
            if (lvl) lvl->setActive(true);
            if (engine::GameObject* owner = objectAt(Level, whichlevel3))
                manager3script = owner->getComponent<manager3>();
        }
    }
    writeCoinLabels();
}

void LevelController::F() {
    chooseLevel(false);
}

void LevelController::level2Inst() {
    if (engine::GameObject* lvl = objectAt(LevelIns, whichlevel2))
        lvl->setActive(true);
    else
        engine::Log::error(engine::Log::cat("LevelController: no level object for race slot ", whichlevel2));
}

void LevelController::onStart() {
    // Clears a mark left in the store, so that it cannot count as an ad watched in this scene.
    Keys::setRewardWacthed(0);
    if (NoAdsAvailableMsgBox) NoAdsAvailableMsgBox->setActive(false);
}

void LevelController::onUpdate() {
    // The kind is 2 for coins and 1 for extra time; with 0 the mark is only cleared. Resetting
    // both rewcounter and the key afterwards keeps the next frame from paying again.
    if (Keys::RewardWacthed() != 1) return;
    if (rewcounter == 2) {
        GiveReward();
        rewcounter = 0;
    } else if (rewcounter == 1) {
        givetimerew();
        rewcounter = 0;
    }
    Keys::setRewardWacthed(0);
}

void LevelController::writeCoinLabels() {
    // Reads the total back from the store, so callers must store a new total before calling this.
    const std::string coins = std::to_string(Keys::TotalScore());
    setLabel(PauseTxt, coins);
    setLabel(FailTxt, coins);
    setLabel(ComTxt, coins);
}

void LevelController::completead() {
    Keys::setTotalScore(state::addHeld(Keys::TotalScore(), kReward));
    writeCoinLabels();
}

void LevelController::DoubleFunc() {
    // The kind is noted before the request is raised, so it is known by the time the watched key
    // is set.
    rewcounter = 2;
    Keys::setRewardAdCallDB(1);
}

void LevelController::GiveReward() {
    Keys::setTotalScore(state::addHeld(Keys::TotalScore(), kReward));
    writeCoinLabels();
    // This running figure is only for the CRTEXT label; the stored total grows by kReward above.
    doublereward += 3000;
    setLabel(CRTEXT, std::to_string(doublereward));
    // Game time stays stopped after this reward, whereas givetimerew sets it running again.
    engine::Time::setTimeScale(0.0f);
}

void LevelController::Timerewwfunc() {
    rewcounter = 1;
    Keys::setRewardAdCallDB(1);
}

void LevelController::givetimerew() {
    // The extra time belongs to the running career level; a scene that left the reference
    // empty still gets it rather than losing a watched ad.
    manager* m = managerscript ? managerscript.get() : manager::instance.get();
    if (!m) {
        engine::Log::error("LevelController: extra time earned but no career manager runs");
        return;
    }
    // The timer is set to 60, not raised by 60: with 5 left it also continues from 60.
    m->TimerValue = 60.0f;
    m->chekrewpanel = true;
    if (m->rewpanel) m->rewpanel->setActive(false);
    if (m->NormanlCanvas) m->NormanlCanvas->setActive(true);
    if (m->UICanvas) m->UICanvas->setActive(false);
    if (m->TimeText) m->TimeText->setColor(engine::Color::white());
    m->TimeStopper = false;
    // The time-out's freeze may still be pending; it must not stop the renewed countdown.
    m->cancelInvoke("Time0");
    // Sound and time resume last, once the timer and screens are ready for play.
    engine::AudioListener::setPause(false);
    engine::Time::setTimeScale(1.0f);
}

// Career is the fallback, so an unknown mode also gets the career index.
int LevelController::slotOfMode() const {
    const auto mode = Keys::gameMode();
    if (mode == state::GameMode::Race) return whichlevel2;
    if (mode == state::GameMode::Rescue) return whichlevel3;
    return whichlevel;
}

void LevelController::AllAudioListernerOn() {
    // The pause is lifted first, since the clip below is to be heard through this listener.
    engine::AudioListener::setPause(false);
    // A slot outside conver or an empty entry plays no clip.
    const auto* clip = entry(conver, slotOfMode());
    if (talk && clip && *clip) talk->playOneShot(*clip);
}

void LevelController::FiniSound() {
    if (victory) victory->play();
}
