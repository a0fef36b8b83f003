#pragma once
// A camera that keeps a fixed world offset from the aircraft's camera anchor, closing a
// share of the gap every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CameraFollow : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target; // the object tagged "CAMOBJ", found at start
    engine::Vector3 offset;                 // designer-set
    float smoothSpeed = 0.1f;               // share of the gap closed per frame

  protected:
    void onStart() override;
    void onLateUpdate() override;
};
