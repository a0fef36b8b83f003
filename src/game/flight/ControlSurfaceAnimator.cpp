/*
 * Turns the aircraft's roll, pitch and yaw inputs into eased rotations of the listed parts.
 * onStart records each part's rest rotation, and onUpdate rebuilds the pose from it every frame,
 * so deflections never add up.
 */
#include "game/flight/ControlSurfaceAnimator.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/flight/AeroplaneController.h"

void ControlSurfaceAnimator::onStart() {
    plane_ = getComponentInParent<AeroplaneController>();
    for (auto& s : surfaces)
        if (s.part) s.originalLocalRotation = s.part->transform().localRotation();
}

void ControlSurfaceAnimator::onUpdate() {
    if (!plane_) return;
    // At smoothing 5 and a 0.02 s frame this is 0.1: full input on a 20 degree surface gives 2,
    // then 3.8. The clamp prevents overshoot on frames longer than 0.2 s.
    const float follow = engine::Mathf::clamp01(smoothing * engine::Time::deltaTime());
    for (auto& s : surfaces) {
        if (!s.part) continue;
        float input = 0.0f;
        engine::Vector3 axis = engine::Vector3::right();
        switch (s.type) {
        case SurfaceType::Aileron:
            input = plane_->RollInput();
            break;
        case SurfaceType::Elevator:
            input = plane_->PitchInput();
            break;
        case SurfaceType::Rudder:
            input = -plane_->YawInput();
            axis = engine::Vector3::up();
            break;
        }
        s.angle = engine::Mathf::lerp(s.angle, input * s.amount, follow);
        s.part->transform().setLocalRotation(s.originalLocalRotation *
                                             engine::Quaternion::angleAxis(s.angle, axis));
    }
}
