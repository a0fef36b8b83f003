#pragma once
// A route follower with its own target speed: the race opponents the race manager starts at
// "GO", and the aircraft the level-completion counter starts. It stops for good in an
// "endingpoint" zone.
#include "game/traffic/RouteFollower.h"

class TrafficController : public RouteFollower {
  public:
    float carSpeed = 5.2f;

    float& targetSpeed() override { return carSpeed; }

  protected:
    void zoneReaction(engine::GameObject& zone) override;
};
