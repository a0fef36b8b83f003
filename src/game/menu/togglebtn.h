#pragma once
// One button that hides and shows a scrolling list in turn.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class togglebtn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> scrollview;
    bool button = false;
    void btn();
};
