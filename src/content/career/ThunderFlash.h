#pragma once
// A storm's lightning: now and then the picture flashes white, a bolt stands for a moment in
// the sky ahead of the camera, and the thunder rolls in a little later. Runs while its object
// is shown: from the start on a storm level, and from the zone ahead of a fire (a dry storm
// starts it). Game time: a pause holds the storm too.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Image;
} // namespace engine

namespace content {

class ThunderFlash : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> veil;      // a full-screen image under the HUD, clear between flashes
    engine::Ref<engine::GameObject> bolt; // the bolt, hidden between flashes
    engine::Ref<engine::AudioSource> rumble;
    float firstAfter = 1.5f, minGap = 6.0f, maxGap = 12.0f; // seconds
    float boltDistance = 900.0f;                            // metres from the camera

    int flashes() const { return flashes_; }
    // How white the picture is `t` seconds into a flash: two quick strokes, then nothing.
    static float veilAlpha(float t);
    static constexpr float kFlashSeconds = 0.4f;

  protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

  private:
    void strike();
    float random01();
    uint32_t seed_ = 0x9e3779b9u;
    float untilFlash_ = 0, sinceFlash_ = -1, untilRumble_ = -1;
    int flashes_ = 0;
};

} // namespace content
