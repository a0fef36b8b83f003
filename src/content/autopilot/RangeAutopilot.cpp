/*
 * Each update pushes the power slider to full, copies the aircraft's state into an AircraftState
 * and writes the director's answer to the input axes. Without an aircraft it does nothing and
 * tries again next update.
 */
#include "content/autopilot/RangeAutopilot.h"

#include "engine/core/GameObject.h"
#include "engine/input/OnScreenAxes.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/flight/AeroplaneController.h"
#include "game/state/SceneNames.h"

namespace content {

void RangeAutopilot::attach() {
    engine::GameObject::create("Range Autopilot").addComponent<RangeAutopilot>();
}

void RangeAutopilot::onUpdate() {
    // Held to the end of the method, so the slider and axis writes below all fall inside this
    // source's scope.
    engine::InputTape::Scope tape(tapeSource_);
    AeroplaneController* ac = AeroplaneController::instance.get();
    if (!ac) return;
    if (engine::GameObject* p = engine::GameObject::findWithTag(tags::Power))
        if (auto* s = p->getComponent<engine::Slider>(); s && s->value() < 1.0f) s->setValue(1.0f);

    engine::Transform& t = ac->transform();
    // Taken once, from the first aircraft seen; headingOf is never negative, so -1 can mean not
    // taken yet.
    if (heading_ < 0.0f) heading_ = FlightDirector::headingOf(t.forward());
    AircraftState s;
    s.position = t.position();
    s.forward = t.forward();
    s.velocity = ac->m_Rigidbody ? ac->m_Rigidbody->velocity() : engine::Vector3{};
    s.forwardSpeed = ac->ForwardSpeed();
    s.throttle = ac->Throttle();
    s.heightAboveGround = ac->Altitude() + 10.0f; // the flight model's ray starts 10 below
    // On the ground hold the nose level until the wings carry it; then climb out.
    const bool flying = !ac->onGround || ac->ForwardSpeed() > 70.0f;
    // A heading of -1 leaves the roll at zero during the ground run.
    StickCommand c = director.holdPath(s, flying ? climbDeg : 0.0f, 1.0f, flying ? heading_ : -1.0f);
    engine::OnScreenAxes::setAxis("Horizontal1", c.roll);
    engine::OnScreenAxes::setAxis("Vertical1", c.pitch);
    engine::VirtualInput::setAxis("Vertical", c.throttle);
}

} // namespace content
