#pragma once
// Picks the frame-rate target, the rendering size and the quality level from the device's
// memory when its scene starts, so smaller machines draw fewer pixels and less detail.
#include "engine/core/Behaviour.h"

class QualityScript : public engine::Behaviour {
  protected:
    void onStart() override;
};
