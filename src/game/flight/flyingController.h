#pragma once
// The fly button's component: hides the button 2 s after it is pressed and looks up a few
// objects of the level; it takes no part in steering.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody;
}

class flyingController : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef wings, Btnpause, Smoothcamera, BtnFly;
    // Components of a flight-combat package the levels do not carry; looked up, never used.
    engine::Ref<engine::Behaviour> FlightSystemScript, playerCrtlScript;
    engine::Ref<engine::Behaviour> BtnFlyAccel; // a touch button of the virtual-input package
    engine::Ref<engine::Rigidbody> rb;
    ObjectRef Flybuttondown;

    void Intial();
    void ChangingSpeed();
    void flypressed();

  protected:
    void onStart() override;

  private:
    engine::Routine hideFlyButton();
};
