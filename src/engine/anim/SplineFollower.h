#pragma once
// Moves its object along a SplinePath at a constant speed and turns it to face along the path
// (world up). Can be added to a running object and given its path later; until it has one it
// leaves the object alone. Giving it a path starts it at the path's beginning on the next
// frame. A non-looping follower stops at the end, reads finished() and calls onFinished once.
// Follows the time scale. The object is placed directly, so a body under physics should be
// kinematic while it follows.
#include <functional>

#include "engine/anim/SplinePath.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class SplineFollower : public Behaviour {
  public:
    const Ref<SplinePath>& path() const { return path_; }
    // Starts over at distance 0.
    void setPath(Ref<SplinePath> path);
    float followSpeed() const { return followSpeed_; }
    void setFollowSpeed(float unitsPerSecond);
    // While false the follower neither moves nor places the object.
    bool follow() const { return follow_; }
    void setFollow(bool f) { follow_ = f; }
    // Round and round instead of stopping at the end.
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    // Turn the object along the path (on by default).
    bool orient() const { return orient_; }
    void setOrient(bool o) { orient_ = o; }

    float distance() const { return static_cast<float>(distance_); }
    void setDistance(float d);
    bool finished() const { return finished_; }

    std::function<void()> onFinished;

  protected:
    void onUpdate() override;

  private:
    void place(const SplinePath& p);

    Ref<SplinePath> path_;
    float followSpeed_ = 10.0f;
    bool follow_ = true;
    bool loop_ = false;
    bool orient_ = true;
    double distance_ = 0.0;
    bool finished_ = false;
};

} // namespace engine
