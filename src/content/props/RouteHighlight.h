#pragma once
// Keeps a level's route findable: of the route's checkpoints and finish zones still to be
// flown (still active), the first one's marker glows bright and the others dim. A passed
// checkpoint hides itself, so the glow moves on by itself. Sits on the route's root object.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

class RouteHighlight : public engine::Behaviour {
  public:
    // The zone the player should fly to next, or null when the route is done.
    engine::GameObject* next() const { return current_.get(); }
    // Works out the next zone and updates the glow; run every late step.
    void refresh();

  protected:
    void onStart() override { refresh(); }
    void onLateUpdate() override { refresh(); }

  private:
    engine::Ref<engine::GameObject> current_;
    bool any_ = false;
};

} // namespace content
