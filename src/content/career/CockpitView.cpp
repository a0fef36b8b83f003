/*
 * Keeps this object at the eye point of the aircraft tagged Player, copying its pose in every late
 * update. An inactive or lost aircraft is looked up again; with none found, the view stays put.
 */
#include "content/career/CockpitView.h"

#include "game/state/Keys.h"

namespace content {

void CockpitView::onEnable() {
    aircraft_ = engine::GameObject::findWithTag("Player");
    const int a = Keys::currentplane();
    seat_ = a >= 0 && a < static_cast<int>(seats.size()) ? seats[static_cast<size_t>(a)]
                                                         : engine::Vector3{0, 1, 1};
}

void CockpitView::onLateUpdate() {
    if (!aircraft_ || !aircraft_->activeInHierarchy()) aircraft_ = engine::GameObject::findWithTag("Player");
    if (!aircraft_) return;
    const engine::Transform& t = aircraft_->transform();
    transform().setPosition(t.transformPoint(seat_));
    transform().setRotation(t.rotation());
}

} // namespace content
