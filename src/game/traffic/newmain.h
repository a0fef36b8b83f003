#pragma once
// Hides the scrolling text of the fifth aircraft's offer while that aircraft is not owned.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class newmain : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> scrolltextutre1;

    void onStart() override;
};
