#pragma once
// The landscape's notice card ("Birds, herds...") sits on the flying screen, under the start
// screen, and would show through behind its objective box. Every level mode holds it back while
// the start screen is up and shows it at PLAY for its own 8 s.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

class LifeCardHold {
  public:
    // Once a frame, after the card's own scripts: `waiting` is whether the start screen shows.
    void step(bool waiting, const engine::Ref<engine::GameObject>& card);

  private:
    bool held_ = false;
};

} // namespace content
