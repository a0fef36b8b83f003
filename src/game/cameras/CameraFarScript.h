#pragma once
// Sets how far its camera sees from the device's memory, the game mode and the level, once
// at start.
#include "engine/core/Behaviour.h"

class CameraFarScript : public engine::Behaviour {
  public:
    float SetMaxFar = 3000.0f;
    float SetMinFar = 1500.0f;

  protected:
    void onStart() override;
};
