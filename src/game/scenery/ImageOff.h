#pragma once
// A start-up picture: puts the time scale back to 1 (a paused run left behind may have
// stopped it) and switches itself off after 8 s.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class ImageOff : public engine::Behaviour {
  public:
    void Imagesetoff() { gameObject().setActive(false); }
    void onStart() override;
};
