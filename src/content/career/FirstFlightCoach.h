#pragma once
// The first level's teacher. Each hint a tutorial volume brings up stays until its step is
// done, not for a fixed few seconds: bank into the turn, lift or lower the nose, let the
// aircraft level itself. The landing lesson starts with the gear-down prompt and stays until
// the gear is down. The take-off hint shows as the flight begins; a finger points at the
// power slider for a player who touches the screen.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

class FirstFlightCoach : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> startScreen, gearDownArrow;

  protected:
    void onLateUpdate() override;

  private:
    void keep(engine::Ref<engine::GameObject>& hint, bool& seen, bool& done, bool doneNow);
    bool started_ = false, landingStarted_ = false, powerDone_ = false;
    bool steadySeen_ = false, steadyDone_ = false, turnSeen_ = false, turnDone_ = false;
    bool pitchSeen_ = false, pitchDone_ = false, landSeen_ = false, landDone_ = false;
    float level_ = 0;
};

} // namespace content
