#pragma once
// The ears of the scene (usually on the main camera) and the switches that apply to every
// sound: the global audio pause and the master volume. Those belong to the running runtime's
// mixer, so they last across scene loads and end with the runtime; with no runtime they read
// false and 1.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioMixer;

class AudioListener : public Behaviour {
  public:
    // Pausing holds every source where it is; unpausing lets each go on from there.
    static void setPause(bool paused);
    static bool pause();
    static void setVolume(float volume); // clamped to 0..1
    static float volume();

  private:
    friend class AudioMixer;
    // Settings asked for while the mixer could not be made yet (inside a frame) go to it here.
    static void applyPending(AudioMixer& mixer);
};

} // namespace engine
