#pragma once
// Plays a clip (and short one-shots over it) from its object. Playback advances with the
// frame's unscaled time, as a sound card would, so the time scale neither slows nor stops a
// sound: the global audio pause (AudioListener::setPause) does that, keeping each source's
// place. With an output device attached the device's own clock drives it instead.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioMixer;

class AudioSource : public Behaviour {
  public:
    static constexpr int kMaxOneShots = 8;

    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops what the source was playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void setVolume(float v); // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float p); // playback rate, clamped to 0..3
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    // Plays the clip every time the source becomes enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool p) { playOnAwake_ = p; }
    bool mute() const { return mute_; }
    void setMute(bool m) { mute_ = m; }
    // 0 = flat, 1 = placed in the world. Kept for the scenes; everything mixes flat for now.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float b);

    // Starts the clip from the beginning (restarts it if it was playing).
    void play();
    // Plays `clip` once over whatever the source plays, at volume × volumeScale. With all
    // kMaxOneShots voices busy the one closest to its end makes room.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot; time() goes back to 0.
    void stop();
    void pause();
    void unPause();
    // True while the clip or a one-shot sounds, or would sound if the global pause let it;
    // false once a non-looping clip has run its length / pitch, after stop() and while paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip while it plays (0 otherwise); setTime moves a playing clip.
    float time() const;
    void setTime(float seconds);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class AudioMixer;
    // One thing the source plays: the clip (index 0) or a one-shot.
    struct Channel {
        std::shared_ptr<AudioClip> clip;
        double position = 0.0; // in the clip's frames
        float volumeScale = 1.0f;
        bool active = false;
        uint32_t stamp = 0; // bumped by every change made here, so the mixer's copy yields to it
        int voice = -1;     // the mixer's voice playing it since the last hand-over
    };
    void touch(Channel& c) { ++c.stamp; }
    bool startChannel(Channel& c, const std::shared_ptr<AudioClip>& clip);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;
    bool paused_ = false;

    Channel main_;
    std::array<Channel, kMaxOneShots> shots_;
    AudioMixer* mixer_ = nullptr;
};

} // namespace engine
