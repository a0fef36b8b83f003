#pragma once
// A preview camera that rides with the first bird flock the spawners placed, a little behind
// and above it, so the wing beats can be looked at.
#include "engine/core/Behaviour.h"

namespace content {

class FlockCamera : public engine::Behaviour {
  public:
    void onLateUpdate() override;
};

} // namespace content
