#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMaxChannels = 8;
}

int AudioClip::frames() const {
    if (channels < 1 || channels > kMaxChannels) return 0;
    return static_cast<int>(samples.size() / static_cast<size_t>(channels));
}

float AudioClip::length() const {
    if (sampleRate <= 0) return 0.0f;
    return static_cast<float>(frames()) / static_cast<float>(sampleRate);
}

bool AudioClip::valid() const {
    return sampleRate > 0 && channels >= 1 && channels <= kMaxChannels && frames() > 0 &&
           samples.size() % static_cast<size_t>(channels) == 0;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> samples,
                                                  int sampleRate, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    if (sampleRate <= 0 || channels < 1 || channels > kMaxChannels ||
        samples.size() % static_cast<size_t>(channels) != 0) {
        Log::warning(Log::cat("AudioClip '", clip->name, "': bad format (", samples.size(), " samples, ",
                              channels, " channels, ", sampleRate, " Hz); using an empty clip"));
        return clip;
    }
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    clip->samples = std::move(samples);
    for (float& s : clip->samples)
        if (!(s >= -1.0f && s <= 1.0f)) s = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : 0.0f); // NaN -> 0
    return clip;
}

} // namespace engine
