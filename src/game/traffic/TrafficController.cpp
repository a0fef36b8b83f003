#include "game/traffic/TrafficController.h"

void TrafficController::zoneReaction(engine::GameObject& zone) {
    RouteFollower::zoneReaction(zone);
    if (zone.compareTag("endingpoint")) {
        carSpeed = 0.0f;
        currentSpeed = 0.0f;
    }
}
