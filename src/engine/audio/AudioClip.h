#pragma once
// A sound in memory: interleaved PCM float samples in [-1, 1]. The game's placeholder sounds
// are generated here until real recordings exist; every generator is deterministic. A
// generated clip knows its length at once but works out its samples only when they are first
// asked for (the mixer asks on the main thread when a voice starts), so a scene that merely
// holds a jingle, or a run without sound, pays nothing for it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    std::string name;
    int sampleRate = 44100;
    int channels = 1;

    AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Interleaved, frames() * channels values; a generated clip makes them on the first call
    // (from any thread, once).
    const std::vector<float>& samples() const;

    // Frames (one sample per channel); 0 for a clip whose format makes no sense.
    int frames() const;
    // Seconds; 0 for an empty or malformed clip.
    float length() const;
    // A clip the mixer can play: positive rate, 1..8 channels, whole frames, some sound.
    bool valid() const;

    // Checked construction: a malformed format gets a log line and an empty clip.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<float> samples,
                                                  int sampleRate, int channels = 1);

    // Generators (mono, 44100 Hz, peaks at most 0.9).
    static constexpr int kGeneratedRate = 44100;
    static std::shared_ptr<AudioClip> silence(std::string name, float seconds);
    // A plain sine with short fades at both ends.
    static std::shared_ptr<AudioClip> tone(std::string name, float frequency, float seconds,
                                           float amplitude = 0.5f);
    // A short two-tone beep (warnings, notifications).
    static std::shared_ptr<AudioClip> beep(float frequency = 880.0f, float seconds = 0.25f);
    // Propeller engine drone; every partial completes whole cycles, so it loops without a seam.
    // The engine-sound component bends it with the source's pitch.
    static std::shared_ptr<AudioClip> engineHum(float baseFrequency = 80.0f, float seconds = 1.0f);
    // The menu button click: a few milliseconds of tick.
    static std::shared_ptr<AudioClip> click();
    // Checkpoint chime: two bell notes rising.
    static std::shared_ptr<AudioClip> chime();
    // Level complete: a rising four-note bell arpeggio with the last note held.
    static std::shared_ptr<AudioClip> victoryJingle();
    // Crash: a noise burst with a low rumble, dark and decaying.
    static std::shared_ptr<AudioClip> explosion(float seconds = 1.8f, uint32_t seed = 7);
    // Mission briefing: babble of vowel-like syllables in words and pauses, like a voice on a radio.
    static std::shared_ptr<AudioClip> briefingVoice(float seconds = 4.0f, uint32_t seed = 11);
    // Landing-gear motor: a buzzing whirr that spins up, runs and winds down.
    static std::shared_ptr<AudioClip> gearWhirr(float seconds = 2.5f);

  private:
    // A mono clip at the generated rate of `seconds` (clamped to 0..60), zeros until `make`
    // (which may be empty: silence) writes them on first use.
    static std::shared_ptr<AudioClip> generated(std::string name, float seconds,
                                                std::function<void(std::vector<float>&)> make);

    size_t count_ = 0; // the number of samples, known before they are made
    std::function<void(std::vector<float>&)> make_;
    mutable std::once_flag made_;
    mutable std::vector<float> samples_;
};

} // namespace engine
