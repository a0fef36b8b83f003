#pragma once
// A texture scroller that never scrolls: every frame it asks for a reset half a second later,
// and the reset puts the offset back to (0, 0) and drops every pending call. `scrollSpeed` is
// kept for the designer but moves nothing.
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Material;
}

class Example : public engine::Behaviour {
  public:
    float scrollSpeed = 0.5f;
    std::shared_ptr<engine::Material> image;
    float offset = 0.0f;

    void delay();
    void onUpdate() override;
};
