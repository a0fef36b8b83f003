/*
 * Converts throttle to a rotation speed and turns every propeller by the same angle each frame.
 * Separately, a delayed call enables the pilot input found through the parents.
 */
#include "game/flight/PropellerAnimator.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/AeroplaneUserControl4Axis.h"

void PropellerAnimator::onStart() {
    plane_ = getComponentInParent<AeroplaneController>();
    invoke("BlackRemove", inputDelay, [this] { BlackRemove(); });
}

void PropellerAnimator::BlackRemove() {
    if (auto* input = getComponentInParent<AeroplaneUserControl4Axis>()) input->enabled = true;
}

void PropellerAnimator::onUpdate() {
    const float throttle = plane_ ? plane_->Throttle() : 0.0f;
    rpm_ = maxRpm * engine::Mathf::lerp(idleFraction, 1.0f, throttle);
    // One rpm is 6 degrees per second: 2200 rpm over 0.02 s gives 264 degrees.
    const float degrees = rpm_ * 6.0f * engine::Time::deltaTime();
    if (propeller) propeller->transform().rotate(engine::Vector3(0.0f, 0.0f, degrees));
    for (auto& other : morePropellers)
        if (other) other->transform().rotate(engine::Vector3(0.0f, 0.0f, degrees));
}
