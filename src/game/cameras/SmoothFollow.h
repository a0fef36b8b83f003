#pragma once
// The level's chase camera: follows the aircraft's camera anchor by height and heading.
// `folow` lets the contact handler switch it off without holding a reference.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SmoothFollow : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target; // the object tagged "CAMOBJ", found at start
    float distance = 10.0f;
    float height = 5.0f;
    float rotationDamping = 3.0f; // designer-set
    float heightDamping = 2.0f;   // designer-set

    static engine::Ref<SmoothFollow> folow; // the one created last

  protected:
    void onAwake() override;
    void onStart() override;
    void onLateUpdate() override;
};
