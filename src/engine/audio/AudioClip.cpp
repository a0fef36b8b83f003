/*
 * Stores a clip's samples, checks its format and fills generated clips on demand. Length and
 * validity are worked out from count_, so asking for them doesn't generate audio. A clip from
 * fromSamples already holds count_ samples, which is how samples() tells it from one still to be
 * made.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMaxChannels = 8;
}

const std::vector<float>& AudioClip::samples() const {
    std::call_once(made_, [this] {
        if (samples_.size() == count_) return; // given, not generated
        // Zeros first, so an empty make_ means silence and a generator may skip the stretches it
        // leaves quiet.
        samples_.assign(count_, 0.0f);
        if (make_) make_(samples_);
    });
    return samples_;
}

int AudioClip::frames() const {
    if (channels < 1 || channels > kMaxChannels) return 0;
    return static_cast<int>(count_ / static_cast<size_t>(channels));
}

float AudioClip::length() const {
    if (sampleRate <= 0) return 0.0f;
    return static_cast<float>(frames()) / static_cast<float>(sampleRate);
}

bool AudioClip::valid() const {
    // The remainder test rejects a partial last frame: 5 samples in 2 channels make 2 frames with
    // 1 left over.
    return sampleRate > 0 && channels >= 1 && channels <= kMaxChannels && frames() > 0 &&
           count_ % static_cast<size_t>(channels) == 0;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> samples,
                                                  int sampleRate, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // The channel range is tested before the remainder, so 0 channels never divides.
    if (sampleRate <= 0 || channels < 1 || channels > kMaxChannels ||
        samples.size() % static_cast<size_t>(channels) != 0) {
        Log::warning(Log::cat("AudioClip '", clip->name, "': bad format (", samples.size(), " samples, ",
                              channels, " channels, ", sampleRate, " Hz); using an empty clip"));
        return clip;
    }
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    for (float& s : samples)
        if (!(s >= -1.0f && s <= 1.0f)) s = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : 0.0f); // NaN -> 0
    clip->count_ = samples.size();
    clip->samples_ = std::move(samples);
    return clip;
}

} // namespace engine
