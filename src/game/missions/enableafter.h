#pragma once
// The intro flight before a race: while the level's race flag is set it plays the intro
// camera (hiding the flying controls where the mode asks), and when the intro ends it gives the
// main camera back and starts the countdown. It removes itself once the countdown's end has
// given the controls back.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class enableafter : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> thiscamera; // the intro camera's animation
    engine::Ref<engine::GameObject> maincamera;
    engine::Ref<engine::Animator> countdown;
    engine::Ref<engine::GameObject> COntrolsHUD;

    // Animation events of the intro camera.
    void delay();
    void startrace();
    void cam();
    void Startrace();

  protected:
    void onEnable() override;
    void onUpdate() override;

  private:
    void showHud(bool shown);
};
