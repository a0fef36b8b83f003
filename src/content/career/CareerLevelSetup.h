#pragma once
// Sits on a career level object next to its manager: gives the level its landscape's look
// and weather, hands the manager the chosen aircraft's body for the engine problem, and
// once the landscape has loaded moves the landscape's automatic-landing path to the level's.
#include <memory>
#include <string>

#include "content/career/LifeCardHold.h"
#include "content/levels/LevelTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace content {

struct LandscapeLayout;

class CareerLevelSetup : public engine::Behaviour {
  public:
    LevelEntry entry;
    std::shared_ptr<const LandscapeLayout> layout;
    // The start screen (the countdown waits until it is gone), the windows layer (put away
    // whenever no window on it is open) and the start screen's objective line.
    engine::Ref<engine::GameObject> startScreen, windowsLayer;
    engine::Ref<engine::Text> objective;
    // The landscape's notice card: it would show through behind the start screen, so it waits
    // for PLAY and then stays its 8 s.
    engine::Ref<engine::GameObject> lifeCard;
    engine::Ref<engine::GameObject> thunder;            // shown from the start on a storm level
    engine::Ref<engine::Text> aircraftName, levelFacts; // the start screen's cards
    // The right card's lines: the landscape, the sky and the clock.
    static std::string factsOf(const LevelEntry& e, const std::string& landscapeSky);
    // Writes both cards (the flown aircraft's name, the level's facts); the race and rescue
    // start screens share them.
    static void fillStartCards(const LevelEntry& e, const LandscapeLayout* layout, engine::Text* aircraftName,
                               engine::Text* levelFacts);
    bool landingApplied() const { return landingApplied_; }

  protected:
    void onAwake() override;
    void onUpdate() override;
    void onLateUpdate() override;

  private:
    bool landingApplied_ = false;
    bool windowsLayerHidden_ = false;
    bool countdownHeld_ = false;
    LifeCardHold lifeCardHold_;
    void holdCountdownUntilPlay();
    void putAwayEmptyWindowsLayer();
    engine::Ref<engine::GameObject> forcePoint_, smokePoint_;
};

} // namespace content
