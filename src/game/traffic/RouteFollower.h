#pragma once
// What the two route followers share: the route built from a waypoint group, the straight-line
// flight toward the current waypoint that keeps the nose level, the three forward sensors that
// brake for other traffic and the player, and the finish report. Followers are moved by code,
// not by physics; they meet the route's zones through a kinematic body on their object.
// The target speed is the one thing the two classes keep differently (per follower, or one
// value for the whole class), so each class supplies it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Collider;
}

class manager2;

class RouteFollower : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    engine::LayerMask layer; // what the sensor rays can hit
    std::vector<ObjectRef> path;
    ObjectRef PathGroup; // its descendants are the waypoints, in hierarchy order
    bool ApplyBrakes = false;
    int currentPathObject = 0;
    int RestartingPoint = 0; // where the route carries on after its last waypoint
    float currentSpeed = 0.0f;
    float damping = 1.0f;
    float SensorLength = 6.0f; // ray length, and the rate the speed follows its target
    engine::Vector3 sensorOrigin;
    engine::Vector3 Raycast1Direction, Raycast2Direction, Raycast3Direction;
    std::vector<ObjectRef> brakeLights;
    bool useBrakeLights = false;
    bool Colliding = false;
    float DistanceFromWaypoint = 5.0f;
    bool drawRay = false;
    ObjectRef LeftRaycastPosition, RightRaycastPosition;
    engine::Ref<manager2> objman2;

    void GetPath();
    void Move();
    void CheckSensors();
    void StartMoving();
    void calculateposition();

    // The speed this follower is heading for, units per second.
    virtual float& targetSpeed() = 0;

  protected:
    void onAwake() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

    // Reacts to the zone the follower entered, by the zone object's tag.
    virtual void zoneReaction(engine::GameObject& zone);
    void reportFinish();

  private:
    static void collectWaypoints(engine::GameObject& parent, std::vector<ObjectRef>& out);
    bool validIndex(int i) const { return i >= 0 && i < static_cast<int>(path.size()); }
};
