#pragma once
// Sums every playing source into the output the platform's audio callback asks for.
//
// The main thread owns the sources; the callback's thread owns nothing but a table of voices
// (clip, place, gain, rate) that the main thread hands over at the end of every frame under a
// lock. With an output attached, the callback advances the voices and the main thread reads
// their places back at the start of the next frame; without one (headless), the main thread
// advances the sources by the frame's unscaled time. Neither side allocates once warm.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Subsystem.h"

namespace engine {

class AudioSource;

class AudioMixer : public Subsystem {
  public:
    static constexpr int kMaxVoices = 256;

    AudioMixer();
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The current runtime's mixer, made on first use; null without a runtime. Inside a frame
    // a new service would disturb the runtime's walk over its services, so a mixer that does
    // not exist yet is made at the start of the next frame and this returns null meanwhile.
    static AudioMixer* current();

    // Safe from the audio callback's thread, one call at a time. Overwrites `interleaved`
    // (frames × channels floats) with the mix at `sampleRate`, clamped to [-1, 1].
    void mix(float* interleaved, int frames, int channels, int sampleRate);

    // The platform says whether a device pulls mix(); playback then follows the device's clock.
    // Detach (and stop the callback) before the runtime goes away.
    void setOutputAttached(bool attached) { attached_.store(attached); }
    bool outputAttached() const { return attached_.load(); }

    // The global audio pause: holds every voice where it is.
    void setPaused(bool paused) { paused_.store(paused); }
    bool paused() const { return paused_.load(); }
    void setMasterVolume(float volume);
    float masterVolume() const { return master_.load(); }

    // Voices handed to the output at the last frame end (sources' clips and one-shots).
    int voiceCount() const;
    int sourceCount() const { return static_cast<int>(sources_.size()); }

    void onFrameBegin() override;
    void onFrameEnd() override;

  private:
    friend class AudioSource;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        const AudioSource* owner = nullptr;
        double position = 0.0; // in clip frames
        float gain = 0.0f;
        float pitch = 1.0f;
        uint32_t stamp = 0;
        bool loop = false;
        bool ended = false;
    };

    void addSource(AudioSource& s);
    void removeSource(AudioSource& s);
    void advance(float seconds);
    void readBack();
    void publish();
    static void mixVoice(Voice& v, float gain, float* out, int frames, int channels, int sampleRate);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_; // kMaxVoices slots, made once
    int voiceCount_ = 0;
    std::vector<AudioSource*> sources_;
    std::atomic<bool> attached_{false};
    std::atomic<bool> paused_{false};
    std::atomic<float> master_{1.0f};
};

} // namespace engine
