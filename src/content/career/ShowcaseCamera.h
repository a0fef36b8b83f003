#pragma once
// The scripted views of a level's end (the finish, the drop, the gear going up): the camera
// stands off the flying aircraft by a few times its size, beside, above and behind it, and
// keeps it in the middle of the picture, so even the airliner is seen from outside.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace content {

class ShowcaseCamera : public engine::Behaviour {
  public:
    // Size (metres, the larger of length and span) of each aircraft number (entry 0 unused).
    std::vector<float> sizes;
    // Where to stand, in aircraft sizes: x to the right, y up, z forward, turned with the
    // aircraft's heading.
    engine::Vector3 offset{1.1f, 0.45f, -1.6f};
    float follow = 3.0f; // how quickly it keeps up, per second

    // The distance it keeps from the aircraft's middle.
    float standOff() const;

  protected:
    void onEnable() override;
    void onLateUpdate() override;

  private:
    engine::Vector3 wanted() const;
    engine::Ref<engine::GameObject> aircraft_;
    float size_ = 10.0f;
};

} // namespace content
