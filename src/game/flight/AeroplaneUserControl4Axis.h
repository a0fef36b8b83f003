#pragma once
// Samples the chosen control scheme every physics step and flies the aircraft with it. The
// stick positions are attitude targets: a centred stick asks for level flight. Placed disabled;
// the propeller component switches it on 3 s into the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AeroplaneController;

class AeroplaneUserControl4Axis : public engine::Behaviour {
  public:
    float maxRollAngle = 80.0f;  // degrees a full roll input asks for
    float maxPitchAngle = 80.0f; // degrees a full pitch input asks for
    engine::Ref<AeroplaneController> m_Aeroplane;
    float m_Throttle = 0.0f;
    bool m_AirBrakes = false;
    float m_Yaw = 0.0f;
    bool controllonoff = false;
    // Set by a level while its start screen is up: until PLAY the aircraft flies as with every
    // control let go, whatever is held.
    bool waitForPlay = false;
    float roll = 0.0f, pitch = 0.0f;

    // Turns the stick positions in roll and pitch into the error from the current attitude.
    void AdjustInputForMobileControls(float& rollValue, float& pitchValue) const;

  protected:
    void onAwake() override;
    void onFixedUpdate() override;
};
