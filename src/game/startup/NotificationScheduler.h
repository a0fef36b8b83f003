#pragma once
// Schedules the six re-engagement notifications once per installation ("planesss").
#include "engine/core/Behaviour.h"

class NotificationScheduler : public engine::Behaviour {
  protected:
    void onStart() override;
};
