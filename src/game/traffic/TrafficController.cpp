/*
 * Zeroes both the target and the current speed, so the halt is immediate, not eased.
 */
#include "game/traffic/TrafficController.h"
#include "game/state/SceneNames.h"

void TrafficController::zoneReaction(engine::GameObject& zone) {
    RouteFollower::zoneReaction(zone);
    if (zone.compareTag(tags::endingpoint)) {
        carSpeed = 0.0f;
        currentSpeed = 0.0f;
    }
}
