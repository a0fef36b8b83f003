#pragma once
// Steering by tilting the device. Two angles are read from gravity (Input::acceleration):
// roll, turning the screen like a steering wheel (right edge down is positive), and pitch,
// how far the screen leans back from upright (0 upright, 90 lying face up; tipping the top
// edge away from the player is positive, like pushing a stick). Each axis reads
// (angle - neutral) / fullTiltAngle x sensitivity, clamped to [-1, 1]; a negative
// sensitivity inverts. Without a sensor (no gravity reported) both axes read 0.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/AxisFeed.h"
#include "engine/input/InputPackage.h"
#include "engine/math/Vector3.h"

namespace engine {

class TiltInput : public Behaviour {
  public:
    std::string horizontalAxis = "Mouse X"; // from roll; empty: not fed
    std::string verticalAxis = "Mouse Y";   // from pitch
    InputPackage package = InputPackage::Virtual;
    float neutralRoll = 0.0f;    // degrees
    float neutralPitch = 45.0f;  // degrees: a phone held comfortably in both hands
    float fullTiltAngle = 30.0f; // degrees from neutral for a full deflection
    float sensitivity = 1.0f;
    float deadZone = 0.0f; // degrees around neutral that read 0

    // The device's attitude now becomes neutral. False (and nothing changes) without a sensor.
    bool calibrate();
    float rollAngle() const;  // degrees, now
    float pitchAngle() const; // degrees, now

    static bool hasGravity(Vector3 g);
    static float rollOf(Vector3 g);
    static float pitchOf(Vector3 g);
    float axisFor(float angle, float neutral) const;

  protected:
    void onUpdate() override;
    void onDisable() override;

  private:
    AxisFeed hFeed_, vFeed_;
};

} // namespace engine
