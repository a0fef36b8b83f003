#include "game/traffic/newtrafficrace.h"

#include "engine/physics/BoxCollider.h"
#include "game/flight/AeroplaneController.h"

float newtrafficrace::carSpeed = 300.2f;

void newtrafficrace::setSpeed(float v) {
    currentSpeed = v;
    carSpeed = v;
}

void newtrafficrace::zoneReaction(engine::GameObject& zone) {
    RouteFollower::zoneReaction(zone);
    if (zone.compareTag("endingpoint")) setSpeed(120.0f);
    if (zone.compareTag("et")) setSpeed(220.0f);
    if (zone.compareTag("fastagain")) setSpeed(320.0f);
    if (zone.compareTag("failing")) {
        if (AeroplaneController::instance) AeroplaneController::instance->fail();
        if (engine::GameObject* finish = engine::GameObject::findWithTag("completelvl"))
            if (auto* box = finish->getComponent<engine::BoxCollider>()) box->enabled = false;
    }
    if (zone.compareTag("speedfastbtnonn") && speed3x) speed3x->setActive(true);
}
