#pragma once
// Keeps the rain where the player looks: the emitter rides a little above and ahead of the
// camera in use, so the drops fall through the picture wherever the aircraft flies (an emitter
// left at the map's middle would rain where nobody is).
#include "engine/core/Behaviour.h"

namespace content {

class RainCurtain : public engine::Behaviour {
  public:
    float above = 30.0f; // metres over the camera
    float ahead = 25.0f; // metres in front of it

  protected:
    void onLateUpdate() override;
};

} // namespace content
