#pragma once
// The solid things and markers a level table adds: buildings, masts, pylons, walls and
// balloons tagged "Hurdles" with solid colliders; an extra landing spot named "Spot"; arrows,
// beacons and "Respawn" markers.
#include "content/levels/LevelTable.h"
#include "content/levels/Placement.h"

namespace engine {
class GameObject;
}

namespace content {

class ObstacleBuilder {
  public:
    static engine::GameObject& obstacle(const ObstacleEntry& entry, const Pose& pose,
                                        engine::GameObject& parent);
    static engine::GameObject& marker(const MarkerEntry& entry, const Pose& pose, engine::GameObject& parent);
};

} // namespace content
