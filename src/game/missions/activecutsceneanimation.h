#pragma once
// An end-of-level cut-scene: its animation starts on an event, and when it ends the cut-scene
// aircraft, camera and skip button go and the flying controls come back.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class activecutsceneanimation : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> anim;                  // designer-set
    engine::Ref<engine::GameObject> cameraobj, airplane; // designer-set
    engine::Ref<engine::GameObject> SKIPBTN;             // the object tagged "skipbtn", found at start
    engine::Ref<engine::GameObject> HUDPANEL;            // the object tagged "HUDPANEL", found at start

    // Animation events of the cut-scene.
    void delay();
    void delay2();

  protected:
    void onStart() override;
};
