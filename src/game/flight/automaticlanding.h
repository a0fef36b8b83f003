#pragma once
// The rescue mode's landing cut-scene: when enabled, slows the game down and shows the
// cut-scene's copy of the current aircraft.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class automaticlanding : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> planes; // by aircraft number 0..9

  protected:
    void onEnable() override;

  private:
    engine::GameObject* plane(int aircraft) const;
    void show(int aircraft);
};
