#pragma once
// What an engine failure feels like once the level's engine problem has started: the engine
// loses power over some seconds down to what still keeps the aircraft flying, coughs now and
// then (a moment with much less power), and swings the nose to one side, harder while it
// coughs, so the pilot has to hold it off with the rudder or a little bank. Sits on a career
// level object next to its manager and acts on the aircraft flown.
#include "engine/core/Behaviour.h"

namespace content {

class EngineTrouble : public engine::Behaviour {
  public:
    float floor = 0.7f;        // the share of power left once the loss has run its course
    float lossSeconds = 8.0f;  // how quickly it gets there (time constant)
    float coughEvery = 4.5f;   // seconds between coughs
    float coughSeconds = 0.5f; // how long one lasts
    float coughShare = 0.4f;   // of the power left, during a cough
    float yawSteady = 0.25f;   // rudder units, once the loss has set in
    float yawInCough = 0.6f;

    // The share of power and the yaw push `t` seconds after the failure (t < 0: before it).
    float shareAt(float t) const;
    float yawAt(float t) const;
    bool coughingAt(float t) const;
    float since() const { return since_; }

  protected:
    void onFixedUpdate() override;

  private:
    float since_ = -1.0f;
};

} // namespace content
