#pragma once
// The engine's hum: pitch follows the throttle, loudness the engine power and the airspeed.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class AudioClip;
} // namespace engine

class AeroplaneController;

class EngineSound : public engine::Behaviour {
  public:
    std::shared_ptr<engine::AudioClip> engineClip; // looped; made by the aircraft builder
    float lowPitch = 0.6f;
    float highPitch = 1.6f;
    float minVolume = 0.25f;
    float maxVolume = 0.9f;
    float topSpeed = 120.0f; // airspeed at which the rush of air adds nothing more

    const engine::Ref<engine::AudioSource>& source() const { return source_; }

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Ref<AeroplaneController> plane_;
    engine::Ref<engine::AudioSource> source_;
};
