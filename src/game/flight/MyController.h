#pragma once
// Swings two gear doors and the gear leg of an aircraft up or down over 5 s.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MyController : public engine::Behaviour {
  public:
    // Door 0, door 1 and the gear leg.
    std::vector<engine::Ref<engine::GameObject>> GearObjs1;
    bool isUp = false;
    bool isdown = false;
    float temp1 = 0.0f, temp2 = 0.0f, temp3 = 0.0f;

    void GearUp();
    void GearDown();
    void GTUU();
    void GTUD();

    // One frame's step of an angle (degrees) towards its target along the shorter arc.
    static float stepTowards(float current, float target, float frameTime);

  protected:
    void onUpdate() override;

  private:
    void swing(float door0Z, float door1Z, float legX);
};
