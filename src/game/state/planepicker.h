#pragma once
// A three-way picker whose choice (1, 2 or 3) is remembered in "currentplayer" and shown by
// activating one of three objects.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class planepicker : public engine::Behaviour {
  public:
    int32_t planevalue = 0;
    engine::Ref<engine::GameObject> pick1, pick2, pick3;

    // Stores planevalue and shows only its pick object (values other than 1..3 show nothing new).
    void planes();
    void direct(int32_t i);

  protected:
    void onAwake() override;

  private:
    void showOnly(const engine::Ref<engine::GameObject>& shown);
};
