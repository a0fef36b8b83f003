#pragma once
// The camera-point view: glides its camera to the current level's camera point and, when
// given a target, keeps facing it. `camViewInstance` lets the contact handler switch it on.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NewCameraView : public engine::Behaviour {
  public:
    float speed = 1.0f;                        // designer-set; share of the gap per second
    engine::Ref<engine::GameObject> newTarget; // what to face; none by default
    float step = 0.0f;

    static engine::Ref<NewCameraView> camViewInstance; // the one created last

    void setTarget(engine::GameObject* t) { newTarget = t; }

  protected:
    void onAwake() override;
    void onUpdate() override;
    void onLateUpdate() override;
};
