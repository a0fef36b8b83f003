#pragma once
// The test range's chase camera: stays behind and above the aircraft's camera anchor (the
// object tagged "CAMOBJ") and looks at it, easing after it as it turns.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

class RangeFollowCamera : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target; // found by the "CAMOBJ" tag at start when not set
    float distance = 16.0f;
    float height = 5.0f;
    float followRate = 4.0f; // how quickly the camera closes the gap (per second)

  protected:
    void onStart() override;
    void onLateUpdate() override;

  private:
    engine::Vector3 desiredPosition() const;
};

} // namespace content
