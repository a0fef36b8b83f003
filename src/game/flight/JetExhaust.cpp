/*
 * Rescales the flames each frame from the parent aircraft's throttle; without an aircraft they
 * stay at minLength.
 */
#include "game/flight/JetExhaust.h"

#include "engine/math/Mathf.h"
#include "game/flight/AeroplaneController.h"

void JetExhaust::onStart() {
    plane_ = getComponentInParent<AeroplaneController>();
}

void JetExhaust::onUpdate() {
    const float throttle = plane_ ? plane_->Throttle() : 0.0f;
    length_ = engine::Mathf::lerp(minLength, maxLength, throttle);
    for (auto& flame : flames) {
        if (!flame) continue;
        engine::Vector3 s = flame->transform().localScale();
        // Only z changes, so each flame keeps its width.
        flame->transform().setLocalScale(engine::Vector3(s.x, s.y, length_));
    }
}
