#pragma once
// Places the i-th template at the i-th location at start and keeps the copies, so a scene
// event can clear them or place them afresh.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/traffic/ObjectTemplate.h"

class SpawnControl : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> spawnerLocations;
    std::vector<ObjectTemplate> templatestospawan;
    std::vector<engine::Ref<engine::GameObject>> templatestoclone;

    void Spawn();
    void DestroyCloneObjects();
    void Respawn();

    void onStart() override;
};
