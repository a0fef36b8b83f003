#pragma once
// Ends the race-start countdown: gives the flying controls back (through `HUDEnable_bool`,
// which the intro camera's `enableafter` watches) and sets the opponent going a moment later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class TrafficController;

class COMPLETECOUNTER : public engine::Behaviour {
  public:
    static engine::Ref<COMPLETECOUNTER> instance;
    engine::Ref<TrafficController> control;
    bool HUDEnable_bool = false;

    // The countdown animation's last event.
    void start();
    void STARTPLANE();

  protected:
    void onStart() override;
    void onUpdate() override;
};
