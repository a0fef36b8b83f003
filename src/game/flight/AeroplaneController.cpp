/*
 * Flies the aircraft as a rigid body. Start collects the body, slider, gear component and labels
 * and records the body's own drag, on which later steps build. The fixed step turns the slider
 * into a maximum engine power, and `Move` turns one set of pilot inputs into velocity, drag, force
 * and torque, then refreshes the speed and altitude readouts. The steps of `Move` pass their
 * results on through members, so each relies on those before it. The frame step applies the
 * landing rule and holds the take-off heading.
 */
#include "game/flight/AeroplaneController.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flight/PA46.h"
#include "game/missions/ModeManagers.h"
#include "game/missions/manager.h"
#include "game/missions/manager2.h"
#include "game/missions/manager3.h"
#include "game/state/Keys.h"
#include "game/traffic/DemoController.h"
#include "game/traffic/newtrafficrace.h"
#include "game/state/SceneNames.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

engine::Ref<AeroplaneController> AeroplaneController::instance;
bool AeroplaneController::once = false;

// Maps the slider to a fixed power per band, so 0.35 gives 12. Zero or less gives 0, and a value
// above 1 keeps `current`.
float AeroplaneController::powerForSlider(float v, float current) {
    // The slider is single precision; most bounds were double literals and 0, 0.5 and 1 single
    // ones, so a value of exactly 0.1f already lies in the second band.
    const double d = v;
    if (v > 0.0f && d <= 0.1) return 3.0f;
    if (d > 0.1 && d <= 0.2) return 6.0f;
    if (d > 0.2 && d <= 0.3) return 9.0f;
    if (d > 0.3 && d <= 0.4) return 12.0f;
    if (d > 0.4 && v <= 0.5f) return 15.0f;
    if (v > 0.5f && d <= 0.6) return 18.0f;
    // Rounding decides the edges: 0.6f lies just above 0.6 and 0.7f just below 0.7, so both give
    // 21.
    if (d > 0.6 && d <= 0.7) return 21.0f;
    if (d > 0.7 && d <= 0.8) return 24.0f;
    if (d > 0.8 && d <= 0.9) return 27.0f;
    if (d > 0.9 && v <= 1.0f) return 50.0f;
    if (v <= 0.0f) return 0.0f;
    return current;
}

void AeroplaneController::onStart() {
    // These values are class-wide and outlive a single aircraft, so each start has to set them
    // afresh.
    once = false;
    newtrafficrace::carSpeed = 300.2f;
    instance = this;
    DemoController::a = false;
    manager2::Counter = 0;

    ModeManagers::find(ManagerOBJ, ManagerOBJ2, ManagerOBJ3);

    Speedtxt = engine::GameObject::findWithTag(tags::Speed);
    ALtitudetxt = engine::GameObject::findWithTag(tags::Alti);

    // The heading at start is the one `onUpdate` holds while `GiveRot` is set.
    RotateValue = transform().localEulerAngles().y;

    m_Rigidbody = getComponent<engine::Rigidbody>();
    if (engine::GameObject* power = engine::GameObject::findWithTag(tags::Power))
        PowerSlider = power->getComponent<engine::Slider>();
    // The aircraft's own gear component first: a test range parks several aircraft in one scene.
    PA46OBJ = getComponent<PA46>();
    if (!PA46OBJ) PA46OBJ = engine::GameObject::findObjectOfType<PA46>();

    if (m_Rigidbody) {
        // `CalculateDrag` overwrites both values on the body, so the originals are kept here;
        // building on the current ones would make drag grow with every step.
        m_OriginalDrag = m_Rigidbody->drag();
        m_OriginalAngularDrag = m_Rigidbody->angularDrag();
    }

    checkgear();
    if (!tyrecheck) checkgearOff();

    for (engine::GameObject* child : gameObject().children())
        for (engine::WheelCollider* wheel : child->getComponentsInChildren<engine::WheelCollider>())
            wheel->setMotorTorque(0.18f);
}

void AeroplaneController::onFixedUpdate() {
    if (onGround) {
        // Fast enough to leave the ground: a zero-lift speed of 1000 gives a lift factor of 0.93
        // at speed 70, and the heading is no longer held.
        if (forwardSpeed_ >= 70.0f) {
            m_ZeroLiftSpeed = 1000.0f;
            GiveRot = false;
        }
        if (m_Rigidbody) m_Rigidbody->setConstraints(engine::RigidbodyConstraints::None);
    }
    if (PowerSlider) m_MaxEnginePower = powerForSlider(PowerSlider->value(), m_MaxEnginePower);
    // Taken before the physics step, whose contacts can change the velocity.
    if (m_Rigidbody) preStepVelocity_ = m_Rigidbody->velocity();
}

void AeroplaneController::onUpdate() {
    landingStopRule();
    if (GiveRot) {
        // Holds the heading of the take-off run.
        Vector3 e = transform().localEulerAngles();
        transform().setLocalEulerAngles(Vector3(e.x, RotateValue, e.z));
    }
}

// --- Move ------------------------------------------------------------------------------------

void AeroplaneController::Move(float rollInput, float pitchInput, float yawInput, float throttleInput,
                               bool airBrakes) {
    rollInput_ = rollInput;
    pitchInput_ = pitchInput;
    yawInput_ = yawInput;
    throttleInput_ = throttleInput;
    airBrakes_ = airBrakes;
    // The inputs are stored even without a body, but nothing below can run.
    if (!m_Rigidbody) return;

    // The pose of this step; every step below reads the same axes.
    const Quaternion rotation = transform().rotation();
    forward_ = rotation * Vector3::forward();
    right_ = rotation * Vector3::right();
    up_ = rotation * Vector3::up();
    inverseRotation_ = Quaternion::inverse(rotation);

    // The order matters. `AutoLevel` needs the angles and fills in missing stick input,
    // `ControlThrottle` sets the power used as thrust, and `CaluclateAerodynamicEffect` sets the
    // factor that scales both lift and torque.
    ClampInputs();
    CalculateRollAndPitchAngles();
    AutoLevel();
    CalculateForwardSpeed();
    ControlThrottle();
    CalculateDrag();
    CaluclateAerodynamicEffect();
    CalculateLinearForces();
    CalculateTorque();
    CalculateAltitude();
}

void AeroplaneController::ClampInputs() {
    rollInput_ = Mathf::clamp(rollInput_, -1.0f, 1.0f);
    pitchInput_ = Mathf::clamp(pitchInput_, -1.0f, 1.0f);
    yawInput_ = Mathf::clamp(yawInput_, -1.0f, 1.0f);
    throttleInput_ = Mathf::clamp(throttleInput_, -1.0f, 1.0f);
}

void AeroplaneController::CalculateRollAndPitchAngles() {
    Vector3 flatForward = forward_;
    flatForward.y = 0.0f;
    // Nose straight up or down: no horizon to measure against, keep the last angles.
    if (flatForward.sqrMagnitude() <= 0.0f) return;
    flatForward.normalize();
    // Seen from the aircraft, the horizon drops as the nose rises: 30 degrees nose up gives y -0.5
    // and z 0.87, a pitch angle of about -0.52 radians.
    const Vector3 localFlatForward = inverseRotation_ * flatForward;
    pitchAngle_ = std::atan2(localFlatForward.y, localFlatForward.z);
    const Vector3 flatRight = Vector3::cross(Vector3::up(), flatForward);
    const Vector3 localFlatRight = inverseRotation_ * flatRight;
    // Positive when the right wing is low, zero when the wings are level.
    rollAngle_ = std::atan2(localFlatRight.y, localFlatRight.x);
}

void AeroplaneController::AutoLevel() {
    m_BankedTurnAmount = std::sin(rollAngle_);
    // Exactly zero counts as no input from the pilot; any other value switches off levelling on
    // that axis.
    if (rollInput_ == 0.0f) rollInput_ = -rollAngle_ * m_AutoRollLevel;
    // A bank also adds pitch input: at 30 degrees the sine is 0.5, so a quarter of
    // `m_AutoTurnPitch` is subtracted.
    if (pitchInput_ == 0.0f)
        pitchInput_ = -pitchAngle_ * m_AutoPitchLevel -
                      std::fabs(m_BankedTurnAmount * m_BankedTurnAmount * m_AutoTurnPitch);
}

void AeroplaneController::CalculateForwardSpeed() {
    const Vector3 localVelocity = inverseRotation_ * m_Rigidbody->velocity();
    // Moving backwards counts as speed 0, which also removes lift and steering.
    forwardSpeed_ = std::max(0.0f, localVelocity.z);
    // The readout shows twice the speed, rounded down: 35.4 appears as 70.
    writeReadout(speedLabel_, Speedtxt, static_cast<int>(std::floor(2.0f * forwardSpeed_)), lastSpeedShown_);
}

void AeroplaneController::ControlThrottle() {
    if (m_Immobilized) {
        engine::Log::debug("Throttle up auto");
        // Replaces the pilot's input while the aircraft is immobilized.
        throttleInput_ = -0.5f;
    }
    // The input is a rate, not a lever position: held at 1 for a second, it adds
    // `m_ThrottleChangeSpeed`, up to a throttle of 1.
    throttle_ = Mathf::clamp(throttle_ + throttleInput_ * engine::Time::deltaTime() * m_ThrottleChangeSpeed,
                             0.0f, 1.0f);
    enginePower_ = throttle_ * m_MaxEnginePower * Mathf::clamp01(powerShare);
}

void AeroplaneController::CalculateDrag() {
    const float extraDrag = m_Rigidbody->velocity().magnitude() * m_DragIncreaseFactor;
    m_Rigidbody->setDrag(airBrakes_ ? (m_OriginalDrag + extraDrag) * m_AirBrakesEffect
                                    : m_OriginalDrag + extraDrag);
    // Turning is damped more the faster the aircraft flies, and not at all at speed 0.
    m_Rigidbody->setAngularDrag(m_OriginalAngularDrag * forwardSpeed_);
}

void AeroplaneController::CaluclateAerodynamicEffect() {
    Vector3 velocity = m_Rigidbody->velocity();
    // Without movement there is no direction to compare with the nose, so the last factor stays.
    if (velocity.magnitude() <= 0.0f) return;
    const float alignment = Vector3::dot(forward_, velocity.normalized());
    // The factor is 1 when flying straight along the nose, 0.25 at 60 degrees off it and 0 when
    // moving sideways.
    m_AeroFactor = alignment * alignment;
    const float dt = engine::Time::deltaTime();
    const float t = Mathf::clamp01(forwardSpeed_ * m_AeroFactor * m_AerodynamicEffect * dt);
    // Bends the path towards the nose by the share `t`; the rotation below then brings the nose
    // towards the path.
    velocity = velocity + (forward_ * forwardSpeed_ - velocity) * t;
    m_Rigidbody->setVelocity(velocity);
    if (velocity.sqrMagnitude() > 0.0f) {
        const Quaternion towardsVelocity = Quaternion::lookRotation(velocity, up_);
        m_Rigidbody->setRotation(Quaternion::slerp(m_Rigidbody->rotation(), towardsVelocity,
                                                   Mathf::clamp01(m_AerodynamicEffect * dt)));
    }
}

void AeroplaneController::CalculateLinearForces() {
    // Lift fades evenly with speed: with a zero-lift speed of 200, speed 50 keeps 0.75 and 200 or
    // more keeps nothing. The check for 0 avoids a division by zero.
    const float zeroLiftFactor =
        m_ZeroLiftSpeed == 0.0f
            ? 0.0f
            : Mathf::clamp01((forwardSpeed_ - m_ZeroLiftSpeed) / (0.0f - m_ZeroLiftSpeed));
    const float liftPower = forwardSpeed_ * forwardSpeed_ * m_Lift * zeroLiftFactor * m_AeroFactor;
    // At right angles to both the movement and the wings, so in level flight it points up.
    const Vector3 liftDirection = Vector3::cross(m_Rigidbody->velocity(), right_).normalized();
    const Vector3 force = forward_ * enginePower_ + liftDirection * liftPower;
    lastForce_ = force;
    m_Rigidbody->addForce(force);
}

void AeroplaneController::CalculateTorque() {
    // `yawPush` adds to the pilot's yaw after clamping, so their sum may exceed 1. The last term
    // turns a banked aircraft towards its low wing.
    Vector3 torque = right_ * (pitchInput_ * m_PitchEffect) + up_ * ((yawInput_ + yawPush) * m_YawEffect) -
                     forward_ * (rollInput_ * m_RollEffect) + up_ * (m_BankedTurnAmount * m_BankedTurnEffect);
    // Control grows with speed, so a standing aircraft does not answer the stick.
    torque = torque * (forwardSpeed_ * m_AeroFactor);
    lastTorque_ = torque;
    m_Rigidbody->addTorque(torque);
}

void AeroplaneController::CalculateAltitude() {
    // Distance is measured from 10 units below the aircraft: at 100 above flat ground it reads 90.
    // With no hit, the world height is shown instead.
    const Vector3 origin = transform().position() - Vector3::up() * 10.0f;
    engine::RaycastHit hit;
    if (engine::Physics::raycast(origin, Vector3::down(), hit))
        altitude_ = Vector3::distance(origin, hit.point);
    else
        altitude_ = transform().position().y;
    writeReadout(altitudeLabel_, ALtitudetxt, static_cast<int>(std::floor(altitude_)), lastAltitudeShown_);
}

void AeroplaneController::writeReadout(engine::Ref<engine::Text>& label, const ObjectRef& owner, int value,
                                       int& last) {
    if (!owner) return;
    // A changed owner needs its own label, and resetting `last` makes sure that label is written
    // even if the number is the same.
    if (!label || &label->gameObject() != owner.get()) {
        label = owner->getComponent<engine::Text>();
        last = kNothingShown;
    }
    // An unchanged number leaves the text alone, which spares building a string every step.
    if (!label || value == last) return;
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    label->setText(std::string(digits, end));
    last = value;
}
