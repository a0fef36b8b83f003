#pragma once
// A developer's test spawner: each press of I places two copies of `obj`, each at a randomly
// picked object tagged "Respawn". Kept in a namespace because the C library already owns the
// global name `random`.
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/traffic/ObjectTemplate.h"

namespace traffic {

class random : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> objSpawn;
    ObjectTemplate obj;
    engine::Ref<engine::GameObject> objActual;
    int index = 0;

    void generateNewObj();
    void createObj();

    void onStart() override;
    void onUpdate() override;

  private:
    std::mt19937 rng_{0x5eed};
};

} // namespace traffic
