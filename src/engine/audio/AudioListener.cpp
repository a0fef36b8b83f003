#include "engine/audio/AudioListener.h"

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// Settings waiting for the mixer. The runtime's main-thread queue holds the only strong
// reference, so they vanish with a runtime that never ran its next frame.
struct Pending {
    bool hasPause = false;
    bool paused = false;
    bool hasVolume = false;
    float volume = 1.0f;
};
std::weak_ptr<Pending> g_pending;

std::shared_ptr<Pending> pending() {
    std::shared_ptr<Pending> p = g_pending.lock();
    if (!p) {
        p = std::make_shared<Pending>();
        g_pending = p;
        // The queue runs before the frame's first service hook, where making one is safe;
        // making the mixer applies what is pending.
        Runtime::current().runOnMainThread([p] {
            (void)p; // held until the frame, then dropped
            Runtime::current().subsystem<AudioMixer>();
        });
    }
    return p;
}

float clampVolume(float v) {
    return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f;
} // NaN -> 0

} // namespace

void AudioListener::applyPending(AudioMixer& mixer) {
    std::shared_ptr<Pending> p = g_pending.lock();
    if (!p) return;
    if (p->hasPause) mixer.setPaused(p->paused);
    if (p->hasVolume) mixer.setMasterVolume(p->volume);
    *p = Pending{};
    g_pending.reset();
}

void AudioListener::setPause(bool paused) {
    if (!Runtime::exists()) return;
    if (AudioMixer* m = AudioMixer::current()) {
        m->setPaused(paused);
        return;
    }
    auto p = pending();
    p->hasPause = true;
    p->paused = paused;
}

bool AudioListener::pause() {
    if (!Runtime::exists()) return false;
    if (AudioMixer* m = AudioMixer::current()) return m->paused();
    std::shared_ptr<Pending> p = g_pending.lock();
    return p && p->hasPause && p->paused;
}

void AudioListener::setVolume(float v) {
    if (!Runtime::exists()) return;
    v = clampVolume(v);
    if (AudioMixer* m = AudioMixer::current()) {
        m->setMasterVolume(v);
        return;
    }
    auto p = pending();
    p->hasVolume = true;
    p->volume = v;
}

float AudioListener::volume() {
    if (!Runtime::exists()) return 1.0f;
    if (AudioMixer* m = AudioMixer::current()) return m->masterVolume();
    std::shared_ptr<Pending> p = g_pending.lock();
    return p && p->hasVolume ? p->volume : 1.0f;
}

} // namespace engine
