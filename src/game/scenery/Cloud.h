#pragma once
// Shows the level's clouds only in the cloudy career levels and only on a device with at
// least 1024 MB of memory; the mode is not consulted.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Cloud : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> clouds;

    static bool wanted(int memoryMB, int whichLevel);
    void onStart() override;
};
