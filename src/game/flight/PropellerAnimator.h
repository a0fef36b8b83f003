#pragma once
// Spins the aircraft's propeller with the throttle and, 3 s after it starts, hands the aircraft
// to the pilot by enabling the pilot-input component (every aircraft carries one, jets too).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AeroplaneController;

class PropellerAnimator : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> propeller; // spins about its local z axis; none on a jet
    std::vector<engine::Ref<engine::GameObject>> morePropellers; // the other engines' propellers
    float maxRpm = 2200.0f;
    float idleFraction = 0.25f; // share of maxRpm with the throttle closed
    float inputDelay = 3.0f;    // seconds from start until the pilot input goes on

    // Enables the pilot input on this aircraft.
    void BlackRemove();
    float rpm() const { return rpm_; }

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Ref<AeroplaneController> plane_;
    float rpm_ = 0.0f;
};
