/*
 * Opens the default sound device and lets SDL's audio thread pull samples from the mixer through
 * callback. The callback reads mixer_, rate_ and channels_ without a lock, so open fills them in
 * while the device is still paused, and close clears the mixer only once the device is shut. The
 * mixer is borrowed and must live until close. Each failure on the way leaves the object closed
 * and silent.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace platform {

using engine::Log;

namespace {
// On Linux, whether anything could play sound: a sound server's socket or an ALSA card. Asking
// SDL anyway on a machine with neither only adds the sound library's own complaints to the
// one line we write.
bool soundLikelyAvailable() {
#ifdef __linux__
    if (std::getenv("SDL_AUDIODRIVER")) return true; // the user chose
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"))
        for (const char* sock : {"/pulse/native", "/pipewire-0"})
            if (access((std::string(run) + sock).c_str(), F_OK) == 0) return true;
    // A server named here may have no socket in the runtime folder, even run on another machine.
    if (std::getenv("PULSE_SERVER")) return true;
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    if (!cards || !std::getline(cards, first)) return false;
    // With no card, ALSA still provides the file and says so in its first line.
    return first.find("no soundcards") == std::string::npos;
#else
    return true;
#endif
}
} // namespace

bool SdlAudioOutput::open(engine::AudioMixer& mixer) {
    // Opening again starts from the closed state, so an earlier device is not leaked.
    close();
    if (!soundLikelyAvailable()) {
        Log::warning(
            "audio: no sound device (no sound server or sound card found); carrying on without sound");
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::warning(
                Log::cat("audio: no sound device (", SDL_GetError(), "); carrying on without sound"));
            return false;
        }
        // Remembered so that close shuts down SDL's audio part only if it was started here.
        startedSubsystem_ = true;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    // The format is not among the changes allowed below, so SDL converts if it must and the
    // callback can count on floats. Rate and channel count may differ from the request and are
    // taken from `have`.
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::callback;
    want.userdata = this;
    mixer_ = &mixer;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Log::warning(Log::cat("audio: no sound device (", SDL_GetError(), "); carrying on without sound"));
        mixer_ = nullptr;
        if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
        return false;
    }
    rate_ = have.freq;
    channels_ = have.channels;
    mixer.setOutputAttached(true);
    // SDL opens devices paused; the callback starts only from here, with every field it reads in
    // place.
    SDL_PauseAudioDevice(device_, 0);
    Log::info(
        Log::cat("audio: ", SDL_GetCurrentAudioDriver(), " at ", rate_, " Hz, ", channels_, " channels"));
    return true;
}

void SdlAudioOutput::close() {
    if (device_) {
        SDL_CloseAudioDevice(device_); // waits for a running callback
        device_ = 0;
    }
    // The device is closed by now, so no callback can still be using the mixer.
    if (mixer_) mixer_->setOutputAttached(false);
    mixer_ = nullptr;
    if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedSubsystem_ = false;
}

void SdlAudioOutput::callback(void* user, uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioOutput*>(user);
    const int channels = self->channels_ > 0 ? self->channels_ : 2;
    // Bytes to frames: 8192 bytes are 2048 floats, or 1024 frames in stereo.
    const int frames = bytes / int(sizeof(float)) / channels;
    if (!self->mixer_) {
        // SDL does not clear the buffer beforehand, so silence has to be written; zero bytes are
        // 0.0f.
        std::memset(stream, 0, size_t(bytes));
        return;
    }
    self->mixer_->mix(reinterpret_cast<float*>(stream), frames, channels, self->rate_);
}

} // namespace platform
