#pragma once
// A spring-damper: force = spring * offset + damper * offset speed, about a target position.
namespace engine {

struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

} // namespace engine
