#pragma once
// What a water drop does to the fire: once the level's drop is made, the water load falls
// from under the aircraft (the object tagged "Water") and, as it reaches the fire, the flames
// die down and the smoke turns to thin steam and clears. Scene-wide; acts on the running
// level's water task only.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

class FireDrop : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> water;  // the water load (a DroppedLoad with its spray)
    engine::Ref<engine::GameObject> notice; // "fire ahead", put away once the water is let go
    float delay = 1.5f;                     // seconds from the drop until the water is on the fire
    bool out() const { return out_; }

  protected:
    void onUpdate() override;

  private:
    void putOut();
    bool stowed_ = false, dropped_ = false, out_ = false;
    float since_ = 0;
};

} // namespace content
