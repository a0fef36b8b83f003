#pragma once
// Swings its object back and forth about one local axis, in game time: a bird's wing beat, a
// grazing creature's nodding head. Starts from the object's resting pose. Only swings what can
// be seen: nothing while no frame is drawn, nothing farther than kVisibleDistance from the camera,
// nothing outside every camera's view.
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/scenery/SightClock.h"

namespace engine {
class RenderSystem;
}

namespace content {

class Oscillator : public engine::Behaviour {
  public:
    engine::Vector3 axis{0, 0, 1};
    float amplitude = 30.0f;                          // degrees either side
    float rate = 1.0f;                                // swings per second
    float phase = 0.0f;                               // 0..1 of a swing
    static constexpr float kVisibleDistance = 700.0f; // metres

    void onStart() override;
    void onUpdate() override;

  private:
    engine::Quaternion rest_;
    engine::RenderSystem* render_ = nullptr;
    scenery::SightClock sight_; // the swing is read off the clock: nothing to catch up
};

} // namespace content
