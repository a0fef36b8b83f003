/*
 * Turns the cause of a lost level into the fail window's words. The label asks for the cause
 * whenever it is enabled, taking an announced one first and otherwise reading the running level's
 * state.
 */
#include "content/career/FailReason.h"

#include "engine/ui/Text.h"
#include "game/missions/manager.h"

namespace content {

const char* FailReason::text(Kind k) {
    switch (k) {
    case Kind::OutOfTime:
        return "Out of time";
    case Kind::LeftArea:
        return "You left the area";
    case Kind::Stranded:
        return "Your aircraft came to a stop away from the runway";
    case Kind::MissedSpot:
        return "You stopped outside the landing spot";
    case Kind::None:
    case Kind::Crashed:
        break;
    }
    return "You crashed";
}

FailReason::Kind FailReasonLabel::reasonNow() {
    if (FailReason::current() != FailReason::Kind::None) return FailReason::current();
    // The timer is tested before the landing spot, so a timed level at zero reads as out of time
    // even when the aircraft also stopped off its spot.
    if (manager::instance && manager::instance->Timer && manager::instance->TimerValue <= 0.0f)
        return FailReason::Kind::OutOfTime;
    if (manager::instance && manager::instance->SpotLanding && manager::instance->islanded &&
        !manager::instance->InArea)
        return FailReason::Kind::MissedSpot;
    return FailReason::Kind::Crashed;
}

void FailReasonLabel::onEnable() {
    if (auto* t = getComponent<engine::Text>()) t->setText(FailReason::text(reasonNow()));
}

} // namespace content
