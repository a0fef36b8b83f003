/*
 * Finds the player's aircraft half a second after start and makes one pull-up routine, which a
 * tagged zone later starts or stops depending on altitude. While the routine holds `Go` true, each
 * physics step eases the aircraft's angles toward `targetAngle`.
 */
#include "game/traffic/AutoFlyingAircraft_mm_alam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/flight/AeroplaneController.h"
#include "game/state/SceneNames.h"

using namespace engine;

void AutoFlyingAircraft_mm_alam::onStart() {
    invoke("setAircraft", 0.5f, [this] { setAircraft(); });
}

void AutoFlyingAircraft_mm_alam::setAircraft() {
    Aircraft = GameObject::findWithTag(tags::Player);
    m_aeroplaneControler = GameObject::findObjectOfType<AeroplaneController>();
    targetAngle = {-kPitchUp, currentAngle.y, currentAngle.z};
    tempFly = fly();
}

Routine AutoFlyingAircraft_mm_alam::fly() {
    Log::info(Log::cat("OneTimeincrease=", OneTimeincrease ? "True" : "False"));
    Go = true;
    ++pullUps;
    co_await seconds(kHoldSeconds);
    Go = false;
}

void AutoFlyingAircraft_mm_alam::onTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag(tags::AutoflyingTrig)) return;
    Log::info("nters");
    invoke("justafunctionfortimedelay", 0.5f, [this] { justafunctionfortimedelay(); });
}

void AutoFlyingAircraft_mm_alam::justafunctionfortimedelay() {
    if (!Aircraft) return;
    // The angles are sampled when the delay ends, not on entry: a pitch of 10 then gives a target
    // of -20, with yaw and roll kept.
    currentAngle = Aircraft->transform().eulerAngles();
    targetAngle = {currentAngle.x - kPitchUp, currentAngle.y, currentAngle.z};
    // Before the set-up has run there is no sequence yet: nothing to start.
    if (!tempFly.valid()) return;
    if (m_aeroplaneControler && m_aeroplaneControler->Altitude() < kLowAltitude)
        startRoutine(tempFly);
    else
        stopRoutine(tempFly);
}

void AutoFlyingAircraft_mm_alam::onFixedUpdate() {
    if (!Go || !Aircraft) return;
    Transform& t = Aircraft->transform();
    // This class never clears the flag, so a later pull-up would not lift again.
    if (!OneTimeincrease) {
        t.setLocalPosition(t.localPosition() + Vector3(0.0f, kLift, 0.0f));
        OneTimeincrease = true;
    }
    const float k = Time::fixedDeltaTime();
    // Each step closes a fraction of the remaining gap: at 0.02 s that is 2%, so 75 steps turn
    // about 23 of 30 degrees.
    currentAngle = {Mathf::lerpAngle(currentAngle.x, targetAngle.x, k),
                    Mathf::lerpAngle(currentAngle.y, targetAngle.y, k),
                    Mathf::lerpAngle(currentAngle.z, targetAngle.z, k)};
    // Written from the stored angles, so rotation applied elsewhere between steps is overwritten
    // while `Go` holds.
    t.setEulerAngles(currentAngle);
}
