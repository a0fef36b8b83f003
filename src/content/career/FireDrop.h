#pragma once
// What a water drop does to the fire: once the level's drop is made, the water load falls
// from under the aircraft (the object tagged "Water") and, as it reaches the fire, the flames
// die down and the smoke turns to thin steam and clears (the blaze shown ahead of the fire goes
// out with them). The aircraft's spray shows while the water leaves the tank. Scene-wide; acts
// on the running level's water task only.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

class FireDrop : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> water;  // the water load (a DroppedLoad with its spray)
    engine::Ref<engine::GameObject> notice; // "fire ahead", put away once the water is let go
    engine::Ref<engine::GameObject> blaze;  // a FireBlaze, shown or not
    engine::Ref<engine::GameObject> spray;  // the flown aircraft's spray
    float delay = 1.5f;                     // seconds from the drop until the water is on the fire
    float sprayFor = 2.5f;                  // seconds the tank takes to empty
    bool out() const { return out_; }

  protected:
    void onUpdate() override;

  private:
    void putOut();
    bool stowed_ = false, dropped_ = false, out_ = false;
    float since_ = 0;
};

} // namespace content
