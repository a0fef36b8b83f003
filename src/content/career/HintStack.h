#pragma once
// Keeps the shown hints apart: the hints share one place on the screen, and when two are up
// at once each next one sits above the one before instead of on top of it.
#include "engine/core/Behaviour.h"

namespace content {

class HintStack : public engine::Behaviour {
  public:
    float baseY = 250;  // reference units above the bottom edge of the first shown hint
    float spacing = 80; // between the middles of two shown hints

  protected:
    void onLateUpdate() override;
};

} // namespace content
