#pragma once
// Keeps its object a fixed height above whichever camera is drawing, and `ahead` metres in
// front of it on the level, so an effect such as rain falls where the viewer looks wherever
// the aircraft flies (what falls behind the camera is never seen).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace content {

class CameraRider : public engine::Behaviour {
  public:
    engine::Vector3 offset{0, 25, 0};
    float ahead = 0.0f;

    void onLateUpdate() override;
};

} // namespace content
