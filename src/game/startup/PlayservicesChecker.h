#pragma once
// Finds out at creation whether the device has its app store, and tells the advertising
// manager through "PServicesDB" at start (1: no store, so no ads are asked for).
#include "engine/core/Behaviour.h"

class PlayservicesChecker : public engine::Behaviour {
  public:
    bool serviceavlbl = false;

  protected:
    void onAwake() override;
    void onStart() override;
};
