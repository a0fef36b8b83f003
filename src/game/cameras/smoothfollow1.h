#pragma once
// The finish chase camera: at start it hands the player's aircraft to its designer-made tween
// animations and follows the object tagged "newnewcam" by height and heading.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class smoothfollow1 : public engine::Behaviour {
  public:
    float speedMod = 10.0f;
    engine::Ref<engine::GameObject> target; // the object tagged "newnewcam", found at start
    float distance = 10.0f;
    float height = 5.0f;
    float rotationDamping = 3.0f; // designer-set
    float heightDamping = 2.0f;   // designer-set
    engine::Ref<smoothfollow1> instance;

    static bool animationon;

  protected:
    void onStart() override;
    void onLateUpdate() override;
};
