#pragma once
// Places one copy of its template where it stands, once at start.
#include "engine/core/Behaviour.h"
#include "game/traffic/ObjectTemplate.h"

class newai : public engine::Behaviour {
  public:
    ObjectTemplate prefebplayer;

    void onStart() override;
};
