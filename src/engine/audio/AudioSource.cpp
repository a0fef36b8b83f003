/*
 * Turns calls on a source into changes of its channels, main_ for the clip and shots_ for
 * one-shots, which the mixer picks up when it advances or publishes. Changes to what a channel
 * plays or where it stands go through touch, so readBack drops a device position that belongs to
 * the earlier state. onEnable joins the mixer before any automatic play, and onDisable stops the
 * channels before leaving it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioSource::~AudioSource() {
    if (mixer_) mixer_->removeSource(*this);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    // Ends the main clip alone; one-shots already sounding go on.
    if (main_.active) {
        main_.active = false;
        main_.clip.reset();
        main_.position = 0.0;
        touch(main_);
    }
}

void AudioSource::setVolume(float v) {
    volume_ = v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f;
}

void AudioSource::setPitch(float p) {
    // NaN fails both comparisons of the clamp below and would pass through it, so it is caught
    // first. Infinity becomes 3.
    if (std::isnan(p)) {
        Log::warning(Log::cat("AudioSource on '", name(), "': pitch is not a number; using 1"));
        p = 1.0f;
    }
    pitch_ = p < 0.0f ? 0.0f : (p > 3.0f ? 3.0f : p);
}

void AudioSource::setSpatialBlend(float b) {
    spatialBlend_ = b >= 0.0f ? (b <= 1.0f ? b : 1.0f) : 0.0f;
}

// A missing or invalid clip leaves the channel as it was, so whatever it was playing continues.
bool AudioSource::startChannel(Channel& c, const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return false;
    if (!clip->valid()) {
        Log::warning(
            Log::cat("AudioSource on '", name(), "': clip '", clip->name, "' has no playable sound"));
        return false;
    }
    c.clip = clip;
    c.position = 0.0;
    c.active = true;
    touch(c);
    return true;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning(Log::cat("AudioSource on '", name(), "': cannot play while disabled or inactive"));
        return;
    }
    // The pause covers the whole source, so this also lets paused one-shots go on.
    paused_ = false;
    startChannel(main_, clip_);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::warning(Log::cat("AudioSource on '", name(), "': playOneShot without a clip"));
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::warning(Log::cat("AudioSource on '", name(), "': cannot play while disabled or inactive"));
        return;
    }
    // A free voice, else the one nearest its end.
    Channel* slot = nullptr;
    double leastLeft = 0.0;
    for (Channel& c : shots_) {
        if (!c.active) {
            slot = &c;
            break;
        }
        // Counted in clip frames, without regard to pitch or sample rate: a shot at 900 of 1000
        // has 100 left and gives way before one with 400 left.
        double left = c.clip ? static_cast<double>(c.clip->frames()) - c.position : 0.0;
        if (!slot || left < leastLeft) {
            slot = &c;
            leastLeft = left;
        }
    }
    if (!std::isfinite(volumeScale) || volumeScale < 0.0f) volumeScale = 0.0f;
    // The scale is set after a successful start, so a rejected clip does not change the loudness
    // of the sound in the chosen slot.
    if (startChannel(*slot, clip)) slot->volumeScale = volumeScale;
}

void AudioSource::stop() {
    paused_ = false;
    auto halt = [this](Channel& c) {
        if (!c.active && c.position == 0.0) return;
        c.active = false;
        c.position = 0.0;
        c.clip.reset();
        touch(c);
    };
    halt(main_);
    for (Channel& c : shots_)
        halt(c);
}

void AudioSource::pause() {
    if (paused_) return;
    paused_ = true;
    // The new stamp makes readBack ignore what the device played since the last hand-over, so the
    // source holds the place the main thread last knew.
    touch(main_);
    for (Channel& c : shots_)
        touch(c);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    touch(main_);
    for (Channel& c : shots_)
        touch(c);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (main_.active) return true;
    for (const Channel& c : shots_)
        if (c.active) return true;
    return false;
}

float AudioSource::time() const {
    const AudioClip* c = main_.active ? main_.clip.get() : nullptr;
    if (!c || c->sampleRate <= 0) return 0.0f;
    return static_cast<float>(main_.position / c->sampleRate);
}

void AudioSource::setTime(float seconds) {
    const AudioClip* c = main_.active ? main_.clip.get() : nullptr;
    if (!c || !std::isfinite(seconds)) return;
    double frames = static_cast<double>(c->frames());
    double pos = static_cast<double>(seconds) * c->sampleRate;
    // A time past the end lands on the last frame: 5 seconds into a one-second 44100 Hz clip gives
    // 44099, which still lies inside the data.
    main_.position = pos < 0.0 ? 0.0 : (pos >= frames ? frames - 1.0 : pos);
    touch(main_);
}

void AudioSource::onEnable() {
    if (AudioMixer* m = AudioMixer::current()) {
        m->addSource(*this);
    } else if (Runtime::exists()) {
        // Inside a frame, before any mixer exists: join at the start of the next frame.
        Runtime::current().runOnMainThread([self = Ref<AudioSource>(this)] {
            // Checked again when the call runs, since by then the source may be gone, disabled or
            // already joined.
            if (self && self->isActiveAndEnabled() && !self->mixer_)
                Runtime::current().subsystem<AudioMixer>().addSource(*self);
        });
    }
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
    stop();
    if (mixer_) mixer_->removeSource(*this);
}

} // namespace engine
