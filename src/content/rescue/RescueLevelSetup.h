#pragma once
// Sits on a rescue level object next to its manager: gives the level its landscape's look and
// weather, shows the objective, binds the goods drop, and makes the world answer the player's
// drop (the water curtain, the fire dying down) and the finish (the
// landing cut-scene's camera).
#include <memory>

#include "content/career/LifeCardHold.h"
#include "content/levels/LevelTable.h"
#include "content/rescue/RescueProps.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class WATERSHOWER;
class automaticlanding;

namespace content {

struct LandscapeLayout;

class RescueLevelSetup : public engine::Behaviour {
  public:
    LevelEntry entry;
    std::shared_ptr<const LandscapeLayout> layout;
    engine::Ref<engine::Text> objective;
    engine::Ref<engine::Text> aircraftName, levelFacts; // the start screen's cards
    // The start screen and the landscape's notice card, which waits for PLAY.
    engine::Ref<engine::GameObject> startScreen, lifeCard;
    engine::Ref<engine::Button> dropButton;
    engine::Ref<engine::GameObject> fireNotice; // hidden again a few seconds after it shows
    engine::Ref<WATERSHOWER> shower;
    LandingCutScene cutScene;

  protected:
    void onAwake() override;
    void onUpdate() override;
    void onLateUpdate() override;

  private:
    LifeCardHold lifeCardHold_;
    void answerWaterDrop();
    bool windowsLayerHidden_ = false;
    bool waterAnswered_ = false;
    bool cutSceneShown_ = false;
    float noticeShown_ = 0.0f;
    float fireFade_ = -1.0f; // seconds since the water reached the fire; -1 before
};

} // namespace content
