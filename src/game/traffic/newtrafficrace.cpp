/*
 * Adds tag-driven effects to the shared zone reaction, which runs first: new speeds, failing the
 * player and showing a button.
 */
#include "game/traffic/newtrafficrace.h"

#include "engine/physics/BoxCollider.h"
#include "game/flight/AeroplaneController.h"
#include "game/state/SceneNames.h"

float newtrafficrace::carSpeed = 300.2f;

void newtrafficrace::setSpeed(float v) {
    // Without this the entering opponent would only ease toward the new target, as the others do.
    currentSpeed = v;
    carSpeed = v;
}

void newtrafficrace::zoneReaction(engine::GameObject& zone) {
    RouteFollower::zoneReaction(zone);
    if (zone.compareTag(tags::endingpoint)) setSpeed(120.0f);
    if (zone.compareTag(tags::et)) setSpeed(220.0f);
    if (zone.compareTag(tags::fastagain)) setSpeed(320.0f);
    if (zone.compareTag(tags::failing)) {
        if (AeroplaneController::instance) AeroplaneController::instance->fail();
        // Runs even with no aircraft instance; the disabled box then registers no further contacts
        // at the finish.
        if (engine::GameObject* finish = engine::GameObject::findWithTag(tags::completelvl))
            if (auto* box = finish->getComponent<engine::BoxCollider>()) box->enabled = false;
    }
    if (zone.compareTag(tags::speedfastbtnonn) && speed3x) speed3x->setActive(true);
}
