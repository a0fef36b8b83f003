/*
 * Keeps each playing sound twice, as a channel in its AudioSource and as a slot in voices_, and
 * moves state between the two once a frame. publish fills the slots from the channels, mix and
 * mixVoice move the slots along and add them to the output, and readBack carries places and
 * endings back to the channels. A channel's voice index and stamp decide whether a slot still
 * speaks for it. mutex_ guards the slots and their count; the pause, volume and attached flags are
 * atomics read without it, and mix leaves sources_ alone.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

AudioMixer::AudioMixer() : voices_(kMaxVoices) {
    sources_.reserve(64);
    // The atomics this sets already exist by the time the constructor body runs.
    AudioListener::applyPending(*this);
}

// Sources can outlive the mixer. Clearing their pointer keeps a later onDisable or destructor from
// calling removeSource on a mixer that is gone.
AudioMixer::~AudioMixer() {
    for (AudioSource* s : sources_)
        s->mixer_ = nullptr;
}

AudioMixer* AudioMixer::current() {
    if (!Runtime::exists()) return nullptr;
    Runtime& rt = Runtime::current();
    if (AudioMixer* m = rt.findSubsystem<AudioMixer>()) return m;
    if (rt.inFrame()) return nullptr;
    return &rt.subsystem<AudioMixer>();
}

void AudioMixer::setMasterVolume(float v) {
    master_.store(v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f);
}

int AudioMixer::voiceCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return voiceCount_;
}

void AudioMixer::addSource(AudioSource& s) {
    // Keeps a source in the list once; listed twice, it would advance twice in a frame.
    if (s.mixer_ == this) return;
    sources_.push_back(&s);
    s.mixer_ = this;
}

void AudioMixer::removeSource(AudioSource& s) {
    if (s.mixer_ != this) return;
    s.mixer_ = nullptr;
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &s), sources_.end());
    // Silence its voices now rather than at the next hand-over; the source may be going away.
    std::lock_guard<std::mutex> lock(mutex_);
    // The ended flag makes mix skip the slot, and the null owner makes readBack ignore it. The
    // clip stays in the slot until publish overwrites or releases it.
    for (int i = 0; i < voiceCount_; ++i)
        if (voices_[static_cast<size_t>(i)].owner == &s) {
            voices_[static_cast<size_t>(i)].ended = true;
            voices_[static_cast<size_t>(i)].owner = nullptr;
        }
}

void AudioMixer::onFrameBegin() {
    // The device has already moved the slots, so advancing the channels as well would count the
    // same time twice.
    if (attached_.load())
        readBack();
    else
        advance(Time::unscaledDeltaTime());
}

void AudioMixer::onFrameEnd() {
    publish();
}

void AudioMixer::advance(float seconds) {
    if (paused_.load() || seconds <= 0.0f) return;
    for (AudioSource* s : sources_) {
        if (s->paused_) continue;
        auto step = [&](AudioSource::Channel& c, bool loop) {
            if (!c.active || !c.clip) return;
            const double frames = c.clip->frames();
            // Half a second at pitch 2 moves a 44100 Hz clip by 0.5 * 2 * 44100 = 44100 frames.
            c.position += static_cast<double>(seconds) * s->pitch_ * c.clip->sampleRate;
            if (c.position < frames) return;
            // fmod keeps the overshoot: position 1050 in a loop of 1000 frames goes on at 50. A
            // clip without frames ends instead, since fmod by zero gives NaN.
            if (loop && frames > 0.0) {
                c.position = std::fmod(c.position, frames);
            } else {
                c.active = false;
                c.position = 0.0;
                c.clip.reset();
            }
        };
        step(s->main_, s->loop_);
        for (auto& c : s->shots_)
            step(c, false);
    }
}

void AudioMixer::readBack() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (AudioSource* s : sources_) {
        auto take = [&](AudioSource::Channel& c) {
            // A channel publish gave no slot holds -1 and keeps its own position.
            if (c.voice < 0 || c.voice >= voiceCount_) return;
            Voice& v = voices_[static_cast<size_t>(c.voice)];
            // A change made on the main thread since the hand-over wins over the device's copy.
            if (v.owner != s || v.stamp != c.stamp || !c.active) return;
            if (v.ended) {
                c.active = false;
                c.position = 0.0;
                c.clip.reset();
            } else {
                c.position = v.position;
            }
        };
        take(s->main_);
        for (auto& c : s->shots_)
            take(c);
    }
}

void AudioMixer::publish() {
    // A generated clip is worked out here, on the main thread, before the device's thread
    // first reads it (and not while it waits for the lock). Without a device nothing reads them.
    for (AudioSource* s : sources_) {
        if (!attached_.load()) break;
        if (s->paused_) continue;
        if (s->main_.active && s->main_.clip) s->main_.clip->samples();
        for (auto& c : s->shots_)
            if (c.active && c.clip) c.clip->samples();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Slots are dealt in the order the sources joined, the main clip before its one-shots, so past
    // kMaxVoices the latest sources go without.
    int n = 0;
    for (AudioSource* s : sources_) {
        const float base = s->mute_ ? 0.0f : s->volume_;
        auto hand = [&](AudioSource::Channel& c, bool loop) {
            // Cleared first, so a channel that gets no slot this time does not keep an index that
            // now belongs to another sound.
            c.voice = -1;
            if (!c.active || !c.clip || s->paused_ || n >= kMaxVoices) return;
            Voice& v = voices_[static_cast<size_t>(n)];
            v.clip = c.clip;
            v.owner = s;
            v.position = c.position;
            // Volume 0.5 with scale 0.8 gives 0.4; mix applies the master volume later. A muted
            // source still gets a voice, with gain 0, so its sound keeps moving.
            v.gain = base * c.volumeScale;
            v.pitch = s->pitch_;
            v.stamp = c.stamp;
            v.loop = loop;
            v.ended = false;
            c.voice = n++;
        };
        hand(s->main_, s->loop_);
        for (auto& c : s->shots_)
            hand(c, false);
    }
    // Let go of clips no voice plays any more (on this thread, never on the device's).
    for (int i = n; i < voiceCount_; ++i) {
        voices_[static_cast<size_t>(i)].clip.reset();
        voices_[static_cast<size_t>(i)].owner = nullptr;
    }
    voiceCount_ = n;
}

void AudioMixer::mix(float* out, int frames, int channels, int sampleRate) {
    if (!out || frames <= 0 || channels <= 0) return;
    const size_t total = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    // Filled before the pause and rate checks, so those returns leave silence rather than old
    // buffer contents.
    std::fill(out, out + total, 0.0f);
    if (sampleRate <= 0 || paused_.load()) return;
    const float master = master_.load();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int i = 0; i < voiceCount_; ++i) {
            Voice& v = voices_[static_cast<size_t>(i)];
            if (!v.ended) mixVoice(v, v.gain * master, out, frames, channels, sampleRate);
        }
    }
    // Clamped after the whole sum, so voices can cancel first: 0.8 + 0.7 - 0.6 stays 0.9, where
    // clamping on the way would give 0.4.
    for (size_t i = 0; i < total; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Resamples one voice by linear interpolation and adds it to out. The caller holds mutex_, since
// position and ended are written here.
void AudioMixer::mixVoice(Voice& v, float gain, float* out, int frames, int channels, int sampleRate) {
    const AudioClip& clip = *v.clip;
    const int length = clip.frames();
    if (length <= 0 || clip.sampleRate <= 0) {
        v.ended = true;
        return;
    }
    const int cc = clip.channels;
    const float* data = clip.samples().data();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz steps by 0.5, so
    // every second output frame falls midway between two clip frames.
    const double step = static_cast<double>(v.pitch) * clip.sampleRate / sampleRate;
    const double end = static_cast<double>(length);
    double pos = v.position;
    for (int f = 0; f < frames; ++f) {
        // Only the adding is skipped at zero gain; the position below still moves.
        if (gain > 0.0f) {
            const int i0 = static_cast<int>(pos);
            // After the last frame a loop blends towards frame 0, while a single play holds the
            // last frame instead of reading past the data.
            const int i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
            const float t = static_cast<float>(pos - i0);
            const float* a = data + static_cast<size_t>(i0) * static_cast<size_t>(cc);
            const float* b = data + static_cast<size_t>(i1) * static_cast<size_t>(cc);
            float* o = out + static_cast<size_t>(f) * static_cast<size_t>(channels);
            if (cc == 1) {
                const float s = (a[0] + (b[0] - a[0]) * t) * gain;
                for (int c = 0; c < channels; ++c)
                    o[c] += s;
            } else if (channels == 1) {
                // Averages the clip's channels for a mono output: 0.6 and 0.2 become 0.4.
                float s = 0.0f;
                for (int c = 0; c < cc; ++c)
                    s += a[c] + (b[c] - a[c]) * t;
                o[0] += s / static_cast<float>(cc) * gain;
            } else {
                // A stereo clip fills the first two outputs of a wider device; clip channels
                // beyond the output's count are dropped.
                for (int c = 0; c < channels && c < cc; ++c)
                    o[c] += (a[c] + (b[c] - a[c]) * t) * gain;
            }
        }
        pos += step;
        if (pos >= end) {
            if (!v.loop) {
                v.ended = true;
                break;
            }
            // Brings pos back below end, so i0 is a valid frame on the next pass even when one
            // step is longer than the clip.
            pos = std::fmod(pos, end);
        }
    }
    v.position = pos;
}

} // namespace engine
