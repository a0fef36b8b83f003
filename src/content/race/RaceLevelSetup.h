#pragma once
// Sits on a race level object next to its manager: gives the level its landscape's look and
// weather, gets the windows layer out of the way once the manager has found its windows, and
// keeps the race position on the screen.
#include <memory>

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

class RaceLevelSetup : public engine::Behaviour {
  public:
    LevelEntry entry;
    std::shared_ptr<const LandscapeLayout> layout;
    engine::Ref<engine::Text> position, finishedAhead;
    engine::Ref<engine::Text> objective;                // the start screen's task line
    engine::Ref<engine::Text> aircraftName, levelFacts; // the start screen's cards
    // The start screen and the landscape's notice card, which waits for PLAY.
    engine::Ref<engine::GameObject> startScreen, lifeCard;

    // "1st", "2nd", "3rd", "4th" ...
    static std::string ordinal(int n);

  protected:
    void onAwake() override;
    void onUpdate() override;
    void onLateUpdate() override;

  private:
    LifeCardHold lifeCardHold_;
    bool windowsLayerHidden_ = false;
    int shownCount_ = -1;
};

} // namespace content
