#include "game/flight/MyController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

void MyController::GearUp() {
    if (isUp) return; // already swinging: the first call's 5 s still ends it
    isUp = true;
    invoke("GTUU", 5.0f, [this] { GTUU(); });
}

void MyController::GearDown() {
    if (isdown) return;
    isdown = true;
    invoke("GTUD", 5.0f, [this] { GTUD(); });
}

void MyController::GTUU() {
    isUp = false;
}
void MyController::GTUD() {
    isdown = false;
}

float MyController::stepTowards(float current, float target, float frameTime) {
    // Angles read back from a transform lie in 0..360; a target of -90 must be reached along the
    // shorter arc, not by turning the door three quarters round.
    return current + engine::Mathf::deltaAngle(current, target) * std::min(1.0f, frameTime);
}

void MyController::onUpdate() {
    if (isUp) swing(0.0f, 0.0f, 4.0f);
    if (isdown) swing(-90.0f, 90.0f, 90.0f);
}

void MyController::swing(float door0Z, float door1Z, float legX) {
    if (GearObjs1.size() < 3 || !GearObjs1[0] || !GearObjs1[1] || !GearObjs1[2]) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& door0 = GearObjs1[0]->transform();
    engine::Transform& door1 = GearObjs1[1]->transform();
    engine::Transform& leg = GearObjs1[2]->transform();

    engine::Vector3 e = door0.localEulerAngles();
    temp1 = e.z;
    door0.setLocalEulerAngles({e.x, e.y, stepTowards(temp1, door0Z, dt)});
    e = door1.localEulerAngles();
    temp2 = e.z;
    door1.setLocalEulerAngles({e.x, e.y, stepTowards(temp2, door1Z, dt)});
    e = leg.localEulerAngles();
    temp3 = e.x;
    leg.setLocalEulerAngles({stepTowards(temp3, legX, dt), e.y, e.z});
}
