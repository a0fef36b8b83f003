/*
 * Enabling picks the tagged aircraft and its size and jumps to the wanted spot; each late update
 * then eases towards that spot and turns to the aircraft.
 */
#include "content/career/ShowcaseCamera.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/state/Keys.h"

namespace content {

using engine::Vector3;

// Turning an offset keeps its length, so the heading is left out: size 10 gives about 19.9 m.
float ShowcaseCamera::standOff() const {
    return (offset * size_).magnitude();
}

Vector3 ShowcaseCamera::wanted() const {
    const engine::Transform& t = aircraft_->transform();
    // Only the heading is taken, so a bank or a pitch does not swing the camera.
    const float yaw = t.eulerAngles().y;
    return t.position() + engine::Quaternion::euler(0, yaw, 0) * (offset * size_);
}

void ShowcaseCamera::onEnable() {
    aircraft_ = engine::GameObject::findWithTag("Player");
    const int a = Keys::currentplane();
    if (a >= 0 && a < static_cast<int>(sizes.size())) size_ = std::max(4.0f, sizes[static_cast<size_t>(a)]);
    if (!aircraft_) return;
    transform().setPosition(wanted());
    transform().lookAt(aircraft_->transform().position());
}

void ShowcaseCamera::onLateUpdate() {
    if (!aircraft_) return;
    // The clamp stops a long frame overshooting: 3 per second over 0.5 s would be 1.5.
    const float k = std::clamp(follow * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform().setPosition(Vector3::lerp(transform().position(), wanted(), k));
    transform().lookAt(aircraft_->transform().position());
}

} // namespace content
