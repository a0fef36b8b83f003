#pragma once
// The sound card: SDL's audio callback pulls the runtime's mix. Without a device (no sound
// card, no audio server) the game carries on silent after one log line.
#include <cstdint>

namespace engine {
class AudioMixer;
}

namespace platform {

class SdlAudioOutput {
  public:
    SdlAudioOutput() = default;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() { close(); }

    // Starts SDL's audio part if needed and opens the default device. False when silent.
    bool open(engine::AudioMixer& mixer);
    // Stops the callback and detaches the mixer; call before the runtime goes.
    void close();
    bool isOpen() const { return device_ != 0; }
    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

  private:
    static void callback(void* user, uint8_t* stream, int bytes);
    engine::AudioMixer* mixer_ = nullptr;
    uint32_t device_ = 0;
    int rate_ = 0, channels_ = 0;
    bool startedSubsystem_ = false;
};

} // namespace platform
