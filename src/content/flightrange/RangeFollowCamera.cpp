/*
 * Starts at the desired spot, then closes part of the remaining gap in each late update; without a
 * target it stays still.
 */
#include "content/flightrange/RangeFollowCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/state/SceneNames.h"

namespace content {

using engine::Vector3;

void RangeFollowCamera::onStart() {
    if (!target) target = engine::GameObject::findWithTag(tags::CAMOBJ);
    if (target) transform().setPosition(desiredPosition());
}

// Needs a target: both callers check first.
Vector3 RangeFollowCamera::desiredPosition() const {
    const engine::Transform& t = target->transform();
    Vector3 back = t.forward();
    back.y = 0.0f;
    // An anchor pointing straight up or down has no level heading, so +z stands in.
    back = back.sqrMagnitude() > 1e-6f ? back.normalized() : Vector3::forward();
    return t.position() - back * distance + Vector3::up() * height;
}

void RangeFollowCamera::onLateUpdate() {
    if (!target) return;
    // The exponential makes the easing independent of frame rate: one 0.1 s step or two of 0.05 s
    // both close about 33% of the gap.
    const float k = 1.0f - std::exp(-followRate * engine::Time::deltaTime());
    transform().setPosition(Vector3::lerp(transform().position(), desiredPosition(), k));
    transform().lookAt(target->transform().position());
}

} // namespace content
