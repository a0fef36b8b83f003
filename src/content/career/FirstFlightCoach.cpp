#include "content/career/FirstFlightCoach.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/flight/AeroplaneController.h"
#include "game/flight/PA46.h"
#include "game/missions/manager.h"

namespace content {

void FirstFlightCoach::keep(engine::Ref<engine::GameObject>& hint, bool& seen, bool& done, bool doneNow) {
    if (!hint || done) return;
    if (hint->activeSelf()) seen = true;
    if (!seen) return;
    if (doneNow) {
        done = true;
        hint->setActive(false);
    } else if (!hint->activeSelf()) {
        hint->setActive(true); // its volume's timer put it away before the step was done
    }
}

void FirstFlightCoach::onLateUpdate() {
    manager* m = getComponent<manager>();
    AeroplaneController* plane = AeroplaneController::instance.get();
    if (!m || !plane) return;
    if (!started_ && startScreen && !startScreen->activeInHierarchy()) {
        started_ = true;
        if (m->TutorialObj) m->TutorialObj->setActive(true); // put away by the automatic throttle
    }
    // The take-off hint has said its piece once the power is full or the aircraft rolls fast.
    if (started_ && !powerDone_ && m->TutorialObj && m->TutorialObj->activeSelf() &&
        (plane->Throttle() >= 0.95f || plane->ForwardSpeed() > 40.0f)) {
        powerDone_ = true;
        m->TutorialObj->setActive(false);
    }
    const float roll = std::fabs(plane->RollAngle()), pitch = std::fabs(plane->PitchAngle());
    level_ = roll < 0.06f ? level_ + engine::Time::deltaTime() : 0.0f;
    keep(m->lftright, turnSeen_, turnDone_, roll > 0.3f);
    keep(m->updowntag, pitchSeen_, pitchDone_, pitch > 0.12f);
    keep(m->steady, steadySeen_, steadyDone_, level_ > 2.0f);
    // The landing lesson: from the gear-down prompt until the gear is down.
    if (!landingStarted_ && gearDownArrow && gearDownArrow->activeInHierarchy()) {
        landingStarted_ = true;
        m->LandingdTutorial();
    }
    auto* gear = plane->getComponent<PA46>();
    if (landingStarted_) keep(m->upanimturtl, landSeen_, landDone_, gear && gear->ISGearDown);
}

} // namespace content
