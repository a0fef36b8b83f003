#include "game/flight/AeroplaneUserControl4Axis.h"

#include "engine/core/GameObject.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "game/flight/AeroplaneController.h"
#include "game/state/Keys.h"

void AeroplaneUserControl4Axis::onAwake() {
    m_Aeroplane = getComponent<AeroplaneController>();
}

void AeroplaneUserControl4Axis::onFixedUpdate() {
    if (waitForPlay) {
        // Under the start screen the sticks, keys and throttle are ignored: the aircraft is
        // flown as with every control let go.
        roll = pitch = m_Yaw = m_Throttle = 0.0f;
        m_AirBrakes = false;
    } else {
        // The scheme is read every step, so a switch inside the level steers at once.
        if (Keys::joysticktiltcontrol() == 2) {
            roll = engine::VirtualInput::getAxis("Mouse X");
            pitch = engine::VirtualInput::getAxis("Mouse Y");
        } else {
            roll = engine::OnScreenAxes::getAxis("Horizontal1");
            pitch = engine::OnScreenAxes::getAxis("Vertical1");
        }
        m_AirBrakes = engine::VirtualInput::getButton("Fire1");
        m_Yaw = engine::VirtualInput::getAxis("Horizontal1");
        m_Throttle = engine::VirtualInput::getAxis("Vertical");
    }

    AdjustInputForMobileControls(roll, pitch);
    if (m_Aeroplane) m_Aeroplane->Move(roll, pitch, m_Yaw, m_Throttle, m_AirBrakes);
}

void AeroplaneUserControl4Axis::AdjustInputForMobileControls(float& rollValue, float& pitchValue) const {
    if (!m_Aeroplane) return;
    const float intendedRollAngle = rollValue * maxRollAngle * engine::Mathf::Deg2Rad;
    const float intendedPitchAngle = pitchValue * maxPitchAngle * engine::Mathf::Deg2Rad;
    rollValue = engine::Mathf::clamp(intendedRollAngle - m_Aeroplane->RollAngle(), -1.0f, 1.0f);
    pitchValue = engine::Mathf::clamp(intendedPitchAngle - m_Aeroplane->PitchAngle(), -1.0f, 1.0f);
}
