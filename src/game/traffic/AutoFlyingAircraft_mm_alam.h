#pragma once
// The low-flight pull-up: an aircraft that flies into a zone tagged "AutoflyingTrig" below an
// altitude of 30 is lifted by 5 units once and pitched 30 degrees nose-up for 1.5 s. The
// sequence is made once, so it runs at most once per level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

class AeroplaneController;

class AutoFlyingAircraft_mm_alam : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Aircraft;
    engine::Vector3 targetAngle{-50.0f, 0.0f, 0.0f};
    engine::Vector3 currentAngle;
    bool Go = false;
    bool OneTimeincrease = false;
    engine::Ref<AeroplaneController> m_aeroplaneControler;
    engine::Routine tempFly;

    static constexpr float kLowAltitude = 30.0f;
    static constexpr float kLift = 5.0f;
    static constexpr float kPitchUp = 30.0f;
    static constexpr float kHoldSeconds = 1.5f;
    // Pull-ups begun in this run, by any aircraft: a screen notice watches it change.
    static inline int pullUps = 0;

    void setAircraft();
    engine::Routine fly();
    void StopGo() { Go = false; }
    void justafunctionfortimedelay();

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onFixedUpdate() override;
};
