#pragma once
// Keeps its object a fixed height above whichever camera is drawing, so an effect such as
// rain falls around the viewer wherever the aircraft flies.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace content {

class CameraRider : public engine::Behaviour {
  public:
    engine::Vector3 offset{0, 25, 0};

    void onLateUpdate() override;
};

} // namespace content
