#pragma once
// Sits on a career level object next to its manager: gives the level its landscape's look
// and weather, hands the manager the chosen aircraft's body for the engine problem, and
// once the landscape has loaded moves the landscape's automatic-landing path to the level's.
#include <memory>

#include "content/levels/LevelTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

struct LandscapeLayout;

class CareerLevelSetup : public engine::Behaviour {
  public:
    LevelEntry entry;
    std::shared_ptr<const LandscapeLayout> layout;
    bool landingApplied() const { return landingApplied_; }

  protected:
    void onAwake() override;
    void onUpdate() override;
    void onLateUpdate() override;

  private:
    bool landingApplied_ = false;
    bool windowsLayerHidden_ = false;
    engine::Ref<engine::GameObject> forcePoint_, smokePoint_;
};

} // namespace content
