#pragma once
// The game time a mover only the eye sees lets pass while nothing of it can be seen. Off every
// camera's picture it stops working and owes that time; back in view it takes all it owes in
// one step, so it stands where it would have stood had it moved all along (a lamp's angle is
// start + rate x elapsed). Only for motion no rule reads and nothing collides with.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace scenery {

class SightClock {
  public:
    // Whether the mover on `g` moves this frame. Not while nothing of it (its renderers, round its
    // object) is in any camera's sight: then `dt` is owed. When it moves, `step` is `dt` and all
    // it owed.
    bool due(engine::GameObject& g, float dt, double& step);
    // The same for a mover whose renderers sweep a wider room: seen while anything within `reach`
    // metres of `centre`, widened by the renderers' own size, is.
    bool dueAround(engine::GameObject& g, const engine::Vector3& centre, float reach, float dt, double& step);
    // Where nobody watches (headless) nothing is ever in sight: owes `dt` and says true, before
    // a mover works out where its sight would have to reach.
    bool unwatched(float dt);
    double owed() const { return owed_; }
    // What was owed has been made up elsewhere (a flock's turn and drift catch up together).
    void settle() { owed_ = 0.0; }
    // `rate` degrees a second over `t` seconds, as one turn of less than a full circle.
    static float turn(float rate, double t);

  private:
    double owed_ = 0.0;
    float size_ = -1.0f; // how far its renderers reach from its object; found on the first look
    float sizeOf(engine::GameObject& g);
};

} // namespace scenery
