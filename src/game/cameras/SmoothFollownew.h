#pragma once
// A chase camera with a designer-chosen target; at start it swings a little around the
// aircraft's camera anchor so the first frame is not a hard cut.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SmoothFollownew : public engine::Behaviour {
  public:
    float speedMod = 10.0f;                 // degrees per second of the start swing
    engine::Ref<engine::GameObject> target; // designer-set
    float distance = 10.0f;
    float height = 5.0f;
    float rotationDamping = 3.0f; // designer-set
    float heightDamping = 2.0f;   // designer-set

  protected:
    void onStart() override;
    void onLateUpdate() override;
};
