#pragma once
// A button of the single sticker list: remembers its sticker number under "Wing".
#include "engine/core/Behaviour.h"

class Wing_Sticker : public engine::Behaviour {
  public:
    int stickerno = 0;
    void Click();
};
