#pragma once
// The chase rule shared by the height-and-heading follow cameras: stay `distance` behind the
// target along its smoothed heading, at its smoothed height plus `height`, looking at it.
namespace engine {
class Transform;
}

struct FollowSettings {
    float distance;
    float height;
    float rotationDamping;
    float heightDamping;
};

// One late step of `dt` game seconds; the heading turns along the shorter arc.
void followByHeightAndHeading(engine::Transform& camera, const engine::Transform& target,
                              const FollowSettings& s, float dt);
