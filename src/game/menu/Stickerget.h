#pragma once
// Shows the sticker chosen with a Wing_Sticker button whenever its object is switched on.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Stickerget : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> sticker;
    void Stickeroff();

  protected:
    void onEnable() override;
};
