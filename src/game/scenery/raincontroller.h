#pragma once
// Lets it rain in the rainy career levels: the rain object made for the flown aircraft is
// switched on (aircraft 1, 2, and 3 or 4 share one); other aircraft and modes stay dry.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class raincontroller : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> plane1rain;
    engine::Ref<engine::GameObject> plane2rain;
    engine::Ref<engine::GameObject> plane3and4rain;

    void onStart() override;
};
