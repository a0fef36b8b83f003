/*
 * Smooths heading and height separately towards the target's, then rebuilds the camera's position
 * from them.
 */
#include "game/cameras/HeightHeadingFollow.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using namespace engine;

void followByHeightAndHeading(Transform& camera, const Transform& target, const FollowSettings& s, float dt) {
    const Vector3 targetPos = target.position();
    const float wantedHeading = target.eulerAngles().y;
    const float wantedHeight = targetPos.y + s.height;

    const float heading = Mathf::lerpAngle(camera.eulerAngles().y, wantedHeading, s.rotationDamping * dt);
    const float currentHeight = Mathf::lerp(camera.position().y, wantedHeight, s.heightDamping * dt);

    // Only the heading shapes the offset: at heading 0 and distance 10 the camera sits at the
    // target's z minus 10.
    Vector3 pos = targetPos - (Quaternion::euler(0.0f, heading, 0.0f) * Vector3::forward()) * s.distance;
    pos.y = currentHeight;
    camera.setPosition(pos);
    camera.lookAt(targetPos);
}
