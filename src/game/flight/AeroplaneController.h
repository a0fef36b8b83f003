#pragma once
// The player's aircraft: turns roll, pitch, yaw, throttle and air brakes into forces on its
// rigid body every physics step, keeps the flight state readable by the aircraft kit and the
// level, drives the speed and altitude read-outs and the power slider, carries the gear
// operations and the contact handling of the level's volumes and objects.
//
// Read-only flight state is offered through getters named as the properties (`ForwardSpeed()`,
// `Altitude()`, ...); only the controller writes it.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class AudioSource;
class MeshCollider;
class Rigidbody;
class Slider;
class Text;
} // namespace engine

class manager;
class manager2;
class manager3;
class PA46;

class AeroplaneController : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    // Makes a fresh copy of a designer template (the explosion) under `parent` (null: scene root).
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // --- fields, in declaration order --------------------------------------------------------
    ObjectRef ParentObject;
    engine::Ref<engine::Animator> anim;
    engine::Ref<manager> manage;
    ObjectRef imageanim, Buttonimage;

    static engine::Ref<AeroplaneController> instance; // the controller that started last

    float m_MaxEnginePower = 40.0f;
    float m_Lift = 0.002f;
    float m_ZeroLiftSpeed = 300.0f;
    float m_RollEffect = 1.0f;
    float m_PitchEffect = 1.0f;
    float m_YawEffect = 0.2f;
    float m_BankedTurnEffect = 0.5f;
    float m_AerodynamicEffect = 0.02f;
    float m_AutoTurnPitch = 0.5f;
    float m_AutoRollLevel = 0.2f;
    float m_AutoPitchLevel = 0.2f;
    float m_AirBrakesEffect = 3.0f;
    float m_ThrottleChangeSpeed = 0.3f;
    float m_DragIncreaseFactor = 0.001f;
    // An ailing engine: the share of its power it still gives (1 when sound), and a yaw it
    // pushes the aircraft into, in rudder units, for the pilot to hold off.
    float powerShare = 1.0f;
    float yawPush = 0.0f;

    // Properties (read-only for everybody but the controller).
    float Altitude() const { return altitude_; }
    float Throttle() const { return throttle_; }
    bool AirBrakes() const { return airBrakes_; }
    float ForwardSpeed() const { return forwardSpeed_; }
    float EnginePower() const { return enginePower_; }
    float MaxEnginePower() const { return m_MaxEnginePower; }
    float RollAngle() const { return rollAngle_; }
    float PitchAngle() const { return pitchAngle_; }
    float RollInput() const { return rollInput_; }
    float PitchInput() const { return pitchInput_; }
    float YawInput() const { return yawInput_; }
    float ThrottleInput() const { return throttleInput_; }
    // The continuous force and torque the last Move applied (world frame).
    const engine::Vector3& appliedForce() const { return lastForce_; }
    const engine::Vector3& appliedTorque() const { return lastTorque_; }

    float m_OriginalDrag = 0.0f;
    float m_OriginalAngularDrag = 0.0f;
    float m_AeroFactor = 0.0f;
    bool m_Immobilized = false;
    float m_BankedTurnAmount = 0.0f;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    ObjectRef skipbotn, skipbotninternal;
    ObjectRef stars, startxt;
    ObjectRef Speedtxt, ALtitudetxt;
    engine::Ref<engine::Slider> PowerSlider;
    engine::Ref<manager> ManagerOBJ;
    engine::Ref<manager2> ManagerOBJ2;
    engine::Ref<manager3> ManagerOBJ3;
    engine::Ref<PA46> PA46OBJ;
    ObjectRef Pointer1, Pointer2;
    ObjectRef gearupobj, geardownobj;
    bool runwayhit = true;
    bool GiveRot = true;
    float RotateValue = 0.0f;
    Template Explosion;
    engine::Ref<engine::AudioSource> Explosionsound;
    bool landingsoundonce = true;
    bool CallOnce = true;
    bool boolreducspeed = false;
    ObjectRef tutofingeranimation, waterpresureeffectplane1, fireon, Thunder, fireonnotification, plane1spray;
    bool tyrecheck = true;
    std::vector<ObjectRef> AIplanesnew;
    static bool once; // guard of automaticlandings
    engine::Ref<engine::MeshCollider> tempstorecollider;
    engine::Ref<engine::Rigidbody> tempstorerigid;
    bool onGround = true;
    // Meeting the ground (or anything solid) with the airframe faster than this is a crash.
    static constexpr float kCrashImpactSpeed = 7.0f;

    // --- flight model --------------------------------------------------------------------------
    // The only entry of the flight model; called once per physics step by the pilot input.
    void Move(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes);
    void Immobilize() { m_Immobilized = true; }
    void Reset() { m_Immobilized = false; }

    // The power slider's value to the engine's maximum power (first matching row wins).
    static float powerForSlider(float v, float current);

    // --- gear and automatic landing ------------------------------------------------------------
    void checkgear();
    void checkgearOff();
    void checkgearOn();
    void decplanelanding();
    void newit();
    void automaticlandings();

    // --- reactions to the level's volumes and objects (AeroplaneControllerContacts.cpp) -------
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
    // Ends a landing once the aircraft has stopped; the frame step runs it first.
    void landingStopRule();

    void fail();
    void CompleteLevel();
    void CompleteLevel2();
    void CompleteLevel3();
    void checkitman();
    void waterThroug_CAll();
    void GoodsThrough_Call();
    void steadyfun();
    void lftrightfun();
    void updownfun();
    void starsfundeactive();
    void txtstarsactive();
    void txtstarsfundeactive();

    // contact handling
  private:
    void lookAtZone();
    void landingHandOver();
    void checkpointPassed(engine::GameObject& volume);
    void finishZone(engine::GameObject& volume);
    void gearPrompt(engine::GameObject& volume, bool gearDownPrompt);
    void obstacleCrash();
    void explode(const char* logLine);
    // Takes the level's one outcome; false once the level has already ended.
    bool claimOutcome();
    // The take-off run is over (the heading lock let go, or the take-off volume was passed).
    bool tookOff() const;
    // How fast the airframe itself (not a wheel) met what it touched, along the contact's normal.
    float impactSpeed(const engine::Collision& collision) const;
    engine::Vector3 preStepVelocity_; // the body's velocity before this physics step
                                      // end of contact handling

  protected:
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;

  private:
    void ClampInputs();
    void CalculateRollAndPitchAngles();
    void AutoLevel();
    void CalculateForwardSpeed();
    void ControlThrottle();
    void CalculateDrag();
    void CaluclateAerodynamicEffect();
    void CalculateLinearForces();
    void CalculateTorque();
    void CalculateAltitude();
    void writeReadout(engine::Ref<engine::Text>& label, const ObjectRef& owner, int value, int& last);

    float altitude_ = 0.0f;
    float throttle_ = 0.0f;
    bool airBrakes_ = false;
    float forwardSpeed_ = 0.0f;
    float enginePower_ = 0.0f;
    float rollAngle_ = 0.0f;
    float pitchAngle_ = 0.0f;
    float rollInput_ = 0.0f;
    float pitchInput_ = 0.0f;
    float yawInput_ = 0.0f;
    float throttleInput_ = 0.0f;
    engine::Vector3 lastForce_, lastTorque_;

    // Axes of the pose Move works on in the current step.
    engine::Vector3 forward_, right_, up_;
    engine::Quaternion inverseRotation_;

    // Read-outs are rewritten only when their whole number changes.
    engine::Ref<engine::Text> speedLabel_, altitudeLabel_;
    static constexpr int kNothingShown = -2147483647 - 1;
    int lastSpeedShown_ = kNothingShown;
    int lastAltitudeShown_ = kNothingShown;
};
