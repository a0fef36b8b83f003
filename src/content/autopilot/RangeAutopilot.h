#pragma once
// Flies the test range hands-off, as a player would: power slider to full, throttle open,
// wings level on the runway heading, a gentle climb once the aircraft flies. For demos and
// pictures of the range; it acts only through the slider and the input axes.
#include "content/autopilot/FlightDirector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InputTape.h"

namespace content {

class RangeAutopilot : public engine::Behaviour {
  public:
    FlightDirector director;
    float climbDeg = 8.0f;
    // Puts one on a new object of the scene being loaded or running.
    static void attach();

  protected:
    void onUpdate() override;

  private:
    float heading_ = -1.0f;
    int tapeSource_ = engine::InputTape::openSource("Range Autopilot", false);
};

} // namespace content
