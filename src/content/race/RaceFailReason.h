#pragma once
// Sits on the fail window's reason label in the race scene, after the career's own reason: a race
// is mostly lost to someone else, and the label says who.
#include <string>

#include "engine/core/Behaviour.h"

namespace content {

class RaceFailReason : public engine::Behaviour {
  public:
    // Empty when the race was not lost to the race itself (a crash keeps the general reason).
    static std::string reasonNow();

  protected:
    void onEnable() override;
};

} // namespace content
