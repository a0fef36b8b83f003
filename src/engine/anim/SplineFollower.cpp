/*
 * Each update adds speed times frame time to a travelled distance, wraps it or stops it at an end,
 * and asks the path for the position and heading there. Setting a path or a distance makes a
 * finished follower run again.
 */
#include "engine/anim/SplineFollower.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

void SplineFollower::setPath(Ref<SplinePath> path) {
    path_ = path;
    distance_ = 0.0;
    finished_ = false;
}

void SplineFollower::setFollowSpeed(float s) {
    followSpeed_ = std::isfinite(s) ? s : 0.0f;
}

void SplineFollower::setDistance(float d) {
    distance_ = std::isfinite(d) ? d : 0.0;
    finished_ = false;
}

void SplineFollower::place(const SplinePath& p) {
    const float d = static_cast<float>(distance_);
    transform().setPosition(p.pointAtDistance(d));
    if (orient_) transform().setRotation(Quaternion::lookRotation(p.tangentAtDistance(d), Vector3::up()));
}

void SplineFollower::onUpdate() {
    SplinePath* p = path_.get();
    if (!p || !follow_) return;
    const double len = p->length();
    if (finished_) return;
    distance_ += static_cast<double>(followSpeed_) * Time::deltaTime();
    bool arrived = false;
    if (loop_ && len > 0.0) {
        // fmod keeps the sign, so on a path of length 10 a distance of -3 stays -3 and the next
        // line makes it 7.
        distance_ = std::fmod(distance_, len);
        if (distance_ < 0.0) distance_ += len;
    } else if (followSpeed_ >= 0.0f && distance_ >= len) {
        distance_ = len;
        arrived = true;
    } else if (followSpeed_ < 0.0f && distance_ <= 0.0) {
        distance_ = 0.0;
        arrived = true;
    }
    place(*p);
    if (arrived) {
        // Set before the callback, so a handler that calls setPath() or setDistance() can restart
        // the follower.
        finished_ = true;
        if (onFinished) onFinished();
    }
}

} // namespace engine
