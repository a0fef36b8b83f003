#pragma once
// A race opponent on its route whose target speed is one value for all opponents: speed zones
// along the route set it for everyone (the one entering takes it at once), a "failing" zone
// reached before the player finishes fails the player, and a zone can bring out the race
// manager's fast-forward button.
#include "game/traffic/RouteFollower.h"

class newtrafficrace : public RouteFollower {
  public:
    // Outlives scene loads; the player's aircraft sets it back each time it starts.
    static float carSpeed;
    ObjectRef speed3x;

    float& targetSpeed() override { return carSpeed; }

  protected:
    void zoneReaction(engine::GameObject& zone) override;

  private:
    void setSpeed(float v);
};
