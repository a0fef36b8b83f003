#pragma once
// Shows the tilt hint image when the player's aircraft flies into its volume.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class tilting : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> customImage; // designer-set

  protected:
    void onTriggerEnter(engine::Collider& other) override;
};
