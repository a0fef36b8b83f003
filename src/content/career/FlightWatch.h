#pragma once
// The edge of a career level's world and a flight that cannot go on. Past the warning line
// (a little inside the map's edge) the "turn back" notice shows; past the fail line, or after
// a while beyond the warning line, the level fails ("you left the area"). An aircraft that
// has taken off and then sits still off any runway or landing spot for a few seconds fails
// the level too ("came to a stop"). Both go through the aircraft's own fail, so a level that
// already ended is left alone.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AeroplaneController;

namespace content {

class FlightWatch : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> warning; // the "turn back" notice
    float margin = 1000;    // the area reaches this far past the map's edge (the land runs on)
    float warnInset = 250;  // metres inside the area's edge where the warning starts
    float failOutset = 200; // metres past the area's edge where the level fails at once
    float warnSeconds = 15; // beyond the warning line this long fails too
    float restSpeed = 4;    // metres per second: slower than this is at rest
    float restSeconds = 4;

    // The half-width of the area around the map's middle, or 0 before the landscape is in.
    float halfArea() const;
    bool warned() const { return warned_; }

  protected:
    void onUpdate() override;

  private:
    void watchEdge(AeroplaneController& plane, float dt);
    void watchRest(AeroplaneController& plane, float dt);
    bool warned_ = false;
    float outside_ = 0, still_ = 0;
};

} // namespace content
