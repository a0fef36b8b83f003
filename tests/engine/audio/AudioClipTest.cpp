/*
 * Checks the sounds that AudioClip generates and how it treats samples handed to it. Generated
 * clips are measured by peak, average level, length and the steps between samples, and must be the
 * same object when asked for again with the same parameters. Clips made from raw samples are
 * checked for repair of bad values and for refusal of input that cannot form whole frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Largest absolute sample, or 0 for an empty clip. A NaN never wins the comparison and so goes
// unseen here, which is why the test checks each sample for being finite as well.
float peakOf(const AudioClip& c) {
    float m = 0.0f;
    for (float s : c.samples())
        m = std::max(m, std::fabs(s));
    return m;
}

// Root mean square level: samples of 0.5 and -0.5 give 0.5, where a plain average would give 0.
// The empty check avoids dividing zero by zero.
float rmsOf(const AudioClip& c) {
    double sum = 0.0;
    for (float s : c.samples())
        sum += static_cast<double>(s) * s;
    return c.samples().empty() ? 0.0f : static_cast<float>(std::sqrt(sum / c.samples().size()));
}

} // namespace

TEST(AudioClipTest, EveryPlaceholderSoundIsAudibleWithinRangeAndTheExpectedLength) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<AudioClip>()> make;
        float length;
    } cases[] = {
        {"engine hum", [] { return AudioClip::engineHum(); }, 1.0f},
        {"click", [] { return AudioClip::click(); }, 0.035f},
        {"chime", [] { return AudioClip::chime(); }, 0.9f},
        {"victory jingle", [] { return AudioClip::victoryJingle(); }, 2.0f},
        {"explosion", [] { return AudioClip::explosion(); }, 1.8f},
        {"briefing voice", [] { return AudioClip::briefingVoice(3.0f); }, 3.0f},
        {"gear whirr", [] { return AudioClip::gearWhirr(); }, 2.5f},
        {"beep", [] { return AudioClip::beep(); }, 0.25f},
        {"tone", [] { return AudioClip::tone("a", 440.0f, 0.5f); }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = c.make();
        // The length is known before the samples are made, and the samples fill it.
        ASSERT_TRUE(clip && clip->valid());
        EXPECT_NEAR(clip->length(), c.length, 1e-3f);
        // Sample and frame counts are equal only with one channel, so this also holds the
        // generated sounds to mono.
        EXPECT_EQ(clip->samples().size(), static_cast<size_t>(clip->frames()));
        EXPECT_LE(peakOf(*clip), 0.9f + 1e-6f);
        EXPECT_GT(rmsOf(*clip), 0.02f) << "audible";
        for (float s : clip->samples())
            ASSERT_TRUE(std::isfinite(s));
        // Deterministic: the same call gives the same sound.
        EXPECT_EQ(clip->samples(), c.make()->samples());
    }
}

TEST(AudioClipTest, EngineHumLoopsWithoutASeam) {
    for (float base : {60.0f, 80.0f, 137.3f}) {
        SCOPED_TRACE(base);
        auto hum = AudioClip::engineHum(base, 0.75f);
        // The reference points into the clip, so hum must stay alive while it is used.
        const auto& s = hum->samples();
        float largestStep = 0.0f;
        for (size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        // When the clip repeats, the last sample is followed by the first. A jump larger than any
        // step within the clip would be heard as a click.
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep)
            << "the wrap is no bigger than any step inside";
    }
}

TEST(AudioClipTest, TheBriefingVoiceHasWordsAndPauses) {
    auto voice = AudioClip::briefingVoice(4.0f);
    // 10 ms windows: a voice alternates between sound and near-silence.
    const size_t window = AudioClip::kGeneratedRate / 100;
    int loud = 0, quiet = 0;
    // A window that would run past the end is dropped, so each average covers a full 10 ms.
    for (size_t i = 0; i + window <= voice->samples().size(); i += window) {
        double e = 0.0;
        for (size_t k = 0; k < window; ++k)
            e += std::fabs(voice->samples()[i + k]);
        (e / window > 0.05 ? loud : quiet) += 1;
    }
    // Four seconds give about 400 windows. An unbroken tone would leave quiet at 0 and silence
    // would leave loud at 0, so both counts are needed.
    EXPECT_GT(loud, 100);
    EXPECT_GT(quiet, 30);
}

TEST(AudioClipTest, MalformedSamplesGiveAnEmptyClipAndALogLine) {
    std::string logged;
    auto old = Log::setSink([&](LogLevel, std::string_view l) { logged = l; });
    // Three samples over two channels make one and a half frames, so the clip is refused and the
    // log line carries its name.
    auto odd = AudioClip::fromSamples("odd", {0.1f, 0.2f, 0.3f}, 44100, 2);
    Log::setSink(old);
    EXPECT_FALSE(odd->valid());
    EXPECT_EQ(odd->length(), 0.0f);
    EXPECT_NE(logged.find("odd"), std::string::npos);

    // Values beyond the range are clamped to 1 and -1, and NaN becomes 0; the 0.5 is kept. These
    // faults do not make the clip invalid.
    auto loud = AudioClip::fromSamples("loud", {2.0f, -5.0f, std::nanf(""), 0.5f}, 8000);
    EXPECT_EQ(loud->samples(), (std::vector<float>{1.0f, -1.0f, 0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(loud->length(), 4.0f / 8000.0f);
    EXPECT_FALSE(AudioClip::silence("nothing", -1.0f)->valid());
}

TEST(AudioClipTest, GeneratedSoundsAreMadeOncePerProcessForTheSameParameters) {
    // These compare pointers, not samples, so two equal but separate clips would fail.
    EXPECT_EQ(engine::AudioClip::victoryJingle(), engine::AudioClip::victoryJingle());
    EXPECT_EQ(engine::AudioClip::beep(660.0f, 0.6f), engine::AudioClip::beep(660.0f, 0.6f));
    EXPECT_NE(engine::AudioClip::beep(660.0f, 0.6f), engine::AudioClip::beep(880.0f, 0.6f));
    const auto voice = engine::AudioClip::briefingVoice(3.0f, 11);
    EXPECT_NE(voice, engine::AudioClip::briefingVoice(3.0f, 12));
    EXPECT_NE(voice, engine::AudioClip::briefingVoice(4.0f, 11));
    // Asked again after two other voices were made, so more than the latest clip has to be
    // remembered.
    EXPECT_EQ(voice, engine::AudioClip::briefingVoice(3.0f, 11));
}
