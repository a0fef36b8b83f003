#include "game/traffic/RouteFollower.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/manager2.h"
#include "game/state/SceneNames.h"

using engine::GameObject;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void RouteFollower::onAwake() {
    GetPath();
    drawRay = true;
}

void RouteFollower::onUpdate() {
    Move();
}

void RouteFollower::onFixedUpdate() {
    CheckSensors();
}

void RouteFollower::onTriggerEnter(engine::Collider& other) {
    zoneReaction(other.gameObject());
}

void RouteFollower::collectWaypoints(GameObject& parent, std::vector<ObjectRef>& out) {
    // Depth first, a parent before its children: nested waypoints keep the order they are drawn in.
    for (GameObject* child : parent.children()) {
        if (!child->activeSelf()) continue;
        out.push_back(child->ref());
        collectWaypoints(*child, out);
    }
}

void RouteFollower::GetPath() {
    path.clear();
    if (PathGroup) collectWaypoints(*PathGroup, path);
}

void RouteFollower::Move() {
    if (!validIndex(currentPathObject) || !path[static_cast<size_t>(currentPathObject)]) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    Vector3 w = path[static_cast<size_t>(currentPathObject)]->transform().position();

    // One waypoint a frame at most.
    if (Vector3::distance(t.position(), w) <= DistanceFromWaypoint) {
        ++currentPathObject;
        if (currentPathObject >= static_cast<int>(path.size())) currentPathObject = RestartingPoint;
        if (!validIndex(currentPathObject) || !path[static_cast<size_t>(currentPathObject)]) return;
        w = path[static_cast<size_t>(currentPathObject)]->transform().position();
    }

    if (!ApplyBrakes) {
        currentSpeed = Mathf::lerp(currentSpeed, targetSpeed(), Mathf::clamp01(dt * SensorLength / 15.0f));
        for (auto& light : brakeLights)
            if (light) light->setActive(false);
    } else {
        if (useBrakeLights)
            for (auto& light : brakeLights)
                if (light) light->setActive(true);
        currentSpeed = 0.0f;
    }

    const Vector3 at = Vector3::moveTowards(t.position(), w, currentSpeed * dt);
    t.setPosition(at);

    // Turn about the vertical only: the follower climbs and descends with its wings and nose level.
    const Vector3 d = w - at;
    if (d.sqrMagnitude() < 1e-8f) return; // on the waypoint: no direction to turn to
    Quaternion target = Quaternion::lookRotation(d, Vector3::up());
    target.x = 0.0f;
    target.z = 0.0f;
    if (target.y == 0.0f && target.w == 0.0f) return; // straight up or down: keep the heading
    target = target.normalized();
    t.setRotation(Quaternion::slerp(t.rotation(), target, Mathf::clamp01(dt * damping)));
}

void RouteFollower::CheckSensors() {
    Raycast1Direction = transform().forward();
    if (!LeftRaycastPosition || !RightRaycastPosition) return;
    Raycast2Direction = LeftRaycastPosition->transform().forward();
    Raycast3Direction = RightRaycastPosition->transform().forward();

    // Ahead, then left, then right: the first that sees something counts.
    const engine::PhysicsRay sensors[] = {
        {transform().position() + sensorOrigin, Raycast1Direction, SensorLength},
        {LeftRaycastPosition->transform().position() + sensorOrigin, Raycast2Direction, SensorLength},
        {RightRaycastPosition->transform().position() + sensorOrigin, Raycast3Direction, SensorLength}};
    engine::RaycastHit hit;
    // Its own body is left out: every sensor starts inside its box or on it, looking along it,
    // and a ray leaving a box, or running along its side, never reports it.
    const bool hitSomething =
        engine::Physics::raycastFirst(sensors, 3, hit, layer, engine::QueryTriggerInteraction::Ignore,
                                      gameObject().getComponent<engine::Rigidbody>()) >= 0;
    if (!hitSomething) {
        if (!Colliding) ApplyBrakes = false;
        return;
    }
    GameObject* struck = hit.rigidbody ? &hit.rigidbody->gameObject() : hit.gameObject;
    if (struck && (struck->compareTag(tags::traffic) || struck->compareTag(tags::Player))) ApplyBrakes = true;
}

void RouteFollower::StartMoving() {
    if (Colliding) {
        invoke("StartMoving", 5.0f, [this] { StartMoving(); });
        return;
    }
    ApplyBrakes = false;
}

void RouteFollower::reportFinish() {
    if (objman2) objman2->calculatepostion(true);
}

void RouteFollower::calculateposition() {
    reportFinish();
}

void RouteFollower::zoneReaction(GameObject& zone) {
    if (zone.compareTag(tags::completeleveltrigger)) reportFinish();
}
