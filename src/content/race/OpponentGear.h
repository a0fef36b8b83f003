#pragma once
// Sits on a race opponent: its legs fold away once it has climbed off the ground it started on
// and come down again when it is back near it (the landing races end on the runway). The
// follower moves the aircraft by code, so nothing else would tuck the gear in.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

class OpponentGear : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> legs;
    float foldAbove = 12.0f; // metres above the start height

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    float groundY_ = 0.0f;
    bool down_ = true;
};

} // namespace content
