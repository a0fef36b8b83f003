// The placeholder sounds. Each is built from a few oscillators, a noise source and simple
// filters, so that it is recognisable (a hum, a click, a bell, a blast, a voice, a motor)
// without shipping recordings. Fixed seeds keep every build's sounds identical.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kRate = static_cast<float>(AudioClip::kGeneratedRate);

size_t sampleCount(float seconds) {
    // Written as a negated test so that NaN also becomes 0; an infinite length falls to the 60 s
    // limit below.
    if (!(seconds > 0.0f)) seconds = 0.0f;
    seconds = std::min(seconds, 60.0f); // placeholder sounds are short; a huge request is a mistake
    return static_cast<size_t>(std::lround(seconds * kRate));
}

void normalize(std::vector<float>& samples, float peak = 0.9f) {
    float m = 0.0f;
    for (float s : samples)
        m = std::max(m, std::fabs(s));
    // A silent clip has no level to scale from, and dividing by its maximum would blow up.
    if (m <= 1e-9f) return;
    const float g = peak / m;
    for (float& s : samples)
        s *= g;
}

// Short linear fades so that a clip never starts or stops on a step.
void fadeEdges(std::vector<float>& samples, float seconds) {
    const size_t n = samples.size();
    // At most half the clip, so the two fades never overlap. With 0 or 1 samples f is 0 and the
    // loop, with its division by f, is skipped.
    const size_t f = std::min(n / 2, static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < f; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(f);
        samples[i] *= g;
        samples[n - 1 - i] *= g;
    }
}

class Noise {
  public:
    // The shifts and xors below can never leave a state of 0, so a zero seed is swapped for a
    // fixed nonzero one.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly: 0..16777215 divided by 8388608 gives 0 to just
        // under 2, then shifted down by 1.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }
    // Uniform in [lo, hi).
    float range(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

  private:
    uint32_t state_;
};

// Band-pass biquad (constant 0 dB peak), for the voice's formants.
class BandPass {
  public:
    // Sets the centre frequency and width; a higher q makes a narrower band. The filter's middle
    // input coefficient is 0 for this shape and so is not stored. z1_ and z2_ are left alone, so
    // retuning between syllables carries the ringing over instead of restarting it.
    void tune(float frequency, float q) {
        float w = kTwoPi * frequency / kRate;
        float alpha = std::sin(w) / (2.0f * q);
        float a0 = 1.0f + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0f * std::cos(w) / a0;
        a2_ = (1.0f - alpha) / a0;
    }
    float process(float x) {
        float y = b0_ * x + z1_;
        // z1_ has to take the old z2_ before the next line replaces it.
        z1_ = -a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

  private:
    float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// The step `a` for a low-pass written as state += a * (input - state). It grows with the cutoff:
// 300 Hz gives about 0.04 and 3400 Hz about 0.38 at the generated rate. Subtracting such a state
// from its input leaves the high part instead.
float onePoleCoefficient(float cutoff) {
    return 1.0f - std::exp(-kTwoPi * cutoff / kRate);
}

// A struck bell: inharmonic partials, the higher ones dying sooner.
void addBell(std::vector<float>& samples, float start, float frequency, float seconds, float amplitude) {
    static constexpr float kRatio[] = {1.0f, 2.0f, 2.76f, 5.4f};
    static constexpr float kGain[] = {1.0f, 0.35f, 0.3f, 0.12f};
    // Decay times as fractions of the note's length, so a longer note rings longer. For a 0.75 s
    // note the lowest partial falls to 1/e in about 0.34 s and the highest in 0.075 s.
    static constexpr float kDecay[] = {0.45f, 0.3f, 0.2f, 0.1f};
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(seconds * kRate);
    // Stops at the end of the buffer, so a note may be asked to ring past the clip. Samples are
    // added to, not replaced, which lets notes overlap.
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // A 4 ms rise from zero, so that the strike doesn't begin with a step when it lands on top
        // of a note already ringing.
        float attack = std::min(1.0f, t / 0.004f);
        float s = 0.0f;
        for (int p = 0; p < 4; ++p)
            s += kGain[p] * std::exp(-t / (kDecay[p] * seconds)) *
                 std::sin(kTwoPi * frequency * kRatio[p] * t);
        samples[first + i] += amplitude * attack * s;
    }
}

// Each generated sound is made once per process: a scene load asks for the same jingle, chime,
// blast and voices every time, and making them is most of what a reload costs. Nothing changes
// a clip's samples after it is made, so every caller can share one. Its samples are only
// worked out when something first plays it (a headless run never does).
template <class Make>
std::shared_ptr<AudioClip> cached(const char* kind, std::initializer_list<double> params, Make make) {
    std::string key = kind;
    for (double p : params) {
        uint64_t bits = 0;
        // The key holds the exact bits of each number, so two nearly equal frequencies can't be
        // rounded to the same text and share a clip.
        std::memcpy(&bits, &p, sizeof bits);
        key += ':' + std::to_string(bits);
    }
    // Each lambda passed in has its own type, so each generator gets its own copy of these two
    // statics. The map keeps its clips alive until the process ends.
    static std::mutex m;
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    {
        std::lock_guard<std::mutex> lock(m);
        if (auto it = clips.find(key); it != clips.end()) return it->second;
    }
    // Made without holding the lock. Two threads may both get here with the same key; emplace then
    // keeps the first clip and hands it to both, and the other is dropped.
    std::shared_ptr<AudioClip> clip = make();
    std::lock_guard<std::mutex> lock(m);
    return clips.emplace(std::move(key), std::move(clip)).first->second;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::generated(std::string name, float seconds,
                                                std::function<void(std::vector<float>&)> make) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kGeneratedRate;
    clip->channels = 1;
    // The count is fixed now and `make` is only stored, so the length is known before samples()
    // runs it. `make` must therefore own what it uses: it runs after the generator that created it
    // has returned, which is why those lambdas capture by value.
    clip->count_ = sampleCount(seconds);
    clip->make_ = std::move(make);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::silence(std::string name, float seconds) {
    return generated(std::move(name), seconds, {});
}

std::shared_ptr<AudioClip> AudioClip::tone(std::string name, float frequency, float seconds,
                                           float amplitude) {
    // The tone isn't normalized afterwards, so this clamp is what keeps its peak at 0.9 or below.
    amplitude = std::clamp(amplitude, 0.0f, 0.9f);
    return generated(std::move(name), seconds, [=](std::vector<float>& s) {
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = amplitude * std::sin(kTwoPi * frequency * static_cast<float>(i) / kRate);
        fadeEdges(s, 0.005f);
    });
}

std::shared_ptr<AudioClip> AudioClip::beep(float frequency, float seconds) {
    return cached("beep", {frequency, seconds}, [=] {
        return generated("beep", seconds, [=](std::vector<float>& out) {
            const size_t n = out.size();
            double phase = 0.0;
            for (size_t i = 0; i < n; ++i) {
                // The second half drops to three quarters of the pitch: 880 Hz, then 660 Hz.
                float f = i < n / 2 ? frequency : frequency * 0.75f;
                // Adding up the phase sample by sample keeps the wave continuous when f changes;
                // computing it from f * time would jump at the halfway point. Only the fractional
                // part goes to the sine, so float precision doesn't suffer as the phase grows.
                phase += static_cast<double>(f) / kRate;
                float x = std::sin(kTwoPi * static_cast<float>(phase - std::floor(phase)));
                out[i] = std::tanh(2.0f * x); // a little edge, like a buzzer
            }
            fadeEdges(out, 0.006f);
            normalize(out, 0.7f);
        });
    });
}

std::shared_ptr<AudioClip> AudioClip::engineHum(float baseFrequency, float seconds) {
    return cached("hum", {baseFrequency, seconds}, [=] {
        return generated("engine hum", seconds, [=](std::vector<float>& out) {
            const size_t n = out.size();
            if (n == 0) return;
            const double loop = static_cast<double>(n) / kRate;
            // Whole cycles per loop for the fundamental and for the propeller's beat.
            const double cycles = std::max(1.0, std::round(std::max(1.0f, baseFrequency) * loop));
            const double beats = std::max(1.0, std::round(11.0 * loop));
            static constexpr float kGain[] = {1.0f, 0.7f, 0.45f, 0.35f, 0.2f, 0.12f, 0.08f};
            static constexpr float kPhase[] = {0.0f, 1.3f, 2.1f, 0.4f, 2.9f, 1.7f, 0.9f};
            for (size_t i = 0; i < n; ++i) {
                // Divides by n, not n - 1: u = 1 is the first sample of the next pass, so no
                // sample is played twice at the join.
                const double u = static_cast<double>(i) / static_cast<double>(n); // 0..1 over the loop
                float s = 0.0f;
                for (int k = 0; k < 7; ++k)
                    s += kGain[k] * static_cast<float>(std::sin(
                                        kTwoPi * static_cast<double>(k + 1) * cycles * u + kPhase[k]));
                // The beat swings the loudness between 0.5 and 1.
                float beat = 0.75f + 0.25f * static_cast<float>(std::sin(kTwoPi * beats * u));
                out[i] = std::tanh(0.8f * s) * beat;
            }
            // No fadeEdges here, because fading the ends would put a dip into every pass of the
            // loop.
            normalize(out, 0.8f);
        });
    });
}

std::shared_ptr<AudioClip> AudioClip::click() {
    return cached("click", {}, [=] {
        return generated("click", 0.035f, [=](std::vector<float>& out) {
            Noise noise(3);
            for (size_t i = 0; i < out.size(); ++i) {
                float t = static_cast<float>(i) / kRate;
                // Two decays: the 2200 Hz tick falls to 1/e in 5 ms, while the noise below is gone
                // after a few of its 1.2 ms, leaving it only at the onset.
                float tick = std::sin(kTwoPi * 2200.0f * t) * std::exp(-t / 0.005f);
                float snap = noise.next() * std::exp(-t / 0.0012f);
                out[i] = tick + 0.6f * snap;
            }
            fadeEdges(out, 0.002f);
            normalize(out);
        });
    });
}

std::shared_ptr<AudioClip> AudioClip::chime() {
    return cached("chime", {}, [=] {
        return generated("chime", 0.9f, [=](std::vector<float>& out) {
            addBell(out, 0.0f, 1046.5f, 0.75f, 0.6f);  // C6
            // Enters while the first bell still rings and ends with the clip: 0.12 + 0.78 = 0.9 s.
            addBell(out, 0.12f, 1568.0f, 0.78f, 0.6f); // G6
            fadeEdges(out, 0.01f);
            normalize(out);
        });
    });
}

std::shared_ptr<AudioClip> AudioClip::victoryJingle() {
    return cached("jingle", {}, [=] {
        return generated("victory jingle", 2.0f, [=](std::vector<float>& out) {
            addBell(out, 0.00f, 523.25f, 0.5f, 0.5f);  // C5
            addBell(out, 0.15f, 659.25f, 0.5f, 0.5f);  // E5
            addBell(out, 0.30f, 783.99f, 0.5f, 0.5f);  // G5
            // Start and length add up to the clip's 2 s, so the held note lasts until the closing
            // fade. Changing one of the three times means changing the others.
            addBell(out, 0.45f, 1046.5f, 1.55f, 0.6f); // C6, held
            addBell(out, 0.45f, 523.25f, 1.55f, 0.3f); // and its octave below for body
            fadeEdges(out, 0.02f);
            normalize(out);
        });
    });
}

std::shared_ptr<AudioClip> AudioClip::explosion(float seconds, uint32_t seed) {
    return cached("explosion", {seconds, double(seed)}, [=] {
        return generated("explosion", seconds, [=](std::vector<float>& out) {
            const size_t n = out.size();
            // The floor of 0.1 s keeps the division for u away from zero; a clip shorter than that
            // ends before its decay has run its course.
            const float length = std::max(0.1f, static_cast<float>(n) / kRate);
            Noise noise(seed);
            float low = 0.0f, lower = 0.0f;
            for (size_t i = 0; i < n; ++i) {
                float t = static_cast<float>(i) / kRate;
                float u = t / length;
                // The blast darkens as it dies away.
                float cutoff = 200.0f + 3200.0f * std::exp(-u * 6.0f);
                float a = onePoleCoefficient(cutoff);
                float x = noise.next();
                low += a * (x - low);
                // A second pass through the same low-pass makes the cut above the cutoff steeper.
                lower += a * (low - lower);
                float attack = std::min(1.0f, t / 0.004f);
                float body = lower * std::exp(-u * 4.0f);
                // Decays more slowly than the body, so the low rumble is what remains: at u = 1 it
                // is at about 5% against the body's 2%.
                float rumble = (std::sin(kTwoPi * 43.0f * t) + 0.6f * std::sin(kTwoPi * 71.0f * t)) *
                               std::exp(-u * 3.0f);
                float crackle =
                    (u < 0.35f && noise.next() > 0.985f) ? noise.next() * (1.0f - u / 0.35f) : 0.0f;
                out[i] = attack * (1.6f * body + 0.5f * rumble + 0.5f * crackle);
            }
            fadeEdges(out, 0.05f);
            normalize(out);
        });
    });
}

std::shared_ptr<AudioClip> AudioClip::briefingVoice(float seconds, uint32_t seed) {
    return cached("voice", {seconds, double(seed)}, [=] {
        return generated("briefing voice", seconds, [=](std::vector<float>& out) {
            const size_t n = out.size();
            struct Vowel {
                float f1, f2;
            };
            static constexpr Vowel kVowels[] = {{800, 1200}, {400, 2000}, {300, 2300},
                                                {500, 900},  {350, 800},  {650, 1700}};
            Noise noise(seed);
            BandPass formant1, formant2;
            float highState = 0.0f, lowState = 0.0f;
            const float highA = onePoleCoefficient(300.0f), lowA = onePoleCoefficient(3400.0f);
            double phase = 0.0;

            size_t i = 0;
            while (i < n) {
                // Truncation gives 2, 3 or 4 syllables. The order of the noise draws from here on
                // decides the whole babble for a seed, so moving one changes the voice.
                const int syllables = 2 + static_cast<int>(noise.range(0.0f, 3.0f));
                const float wordPitch = noise.range(115.0f, 150.0f);
                for (int s = 0; s < syllables && i < n; ++s) {
                    // The remainder guards the table index at the upper end of the range.
                    const Vowel& v = kVowels[static_cast<int>(noise.range(0.0f, 6.0f)) % 6];
                    formant1.tune(v.f1, 6.0f);
                    formant2.tune(v.f2, 8.0f);
                    const size_t len = static_cast<size_t>(noise.range(0.11f, 0.22f) * kRate);
                    const float glide = noise.range(-25.0f, 20.0f);
                    for (size_t k = 0; k < len && i < n; ++k, ++i) {
                        float u = static_cast<float>(k) / static_cast<float>(len);
                        // The pitch slides from wordPitch by up to 25 Hz down or 20 Hz up across
                        // the syllable.
                        float f0 = wordPitch + glide * u;
                        phase += static_cast<double>(f0) / kRate;
                        float saw = 2.0f * static_cast<float>(phase - std::floor(phase)) - 1.0f;
                        float excite = saw + 0.15f * noise.next();
                        // Rises over the first 12% of the syllable and falls over the last 20%, so
                        // it meets the silence around it without a step.
                        float env = std::min({1.0f, u / 0.12f, (1.0f - u) / 0.2f});
                        float voiced = formant1.process(excite) + 0.6f * formant2.process(excite);
                        // Radio band: 300 Hz to 3.4 kHz.
                        lowState += lowA * (voiced - lowState);
                        // highState follows what lies below 300 Hz, and taking it away on the next
                        // line leaves the band between the two cutoffs.
                        highState += highA * (lowState - highState);
                        out[i] = env * (lowState - highState);
                    }
                    // Skipped samples keep the zeros that samples() put there. i may pass n here,
                    // which is why each loop tests it before writing.
                    i += static_cast<size_t>(0.025f * kRate); // between syllables
                }
                i += static_cast<size_t>(noise.range(0.12f, 0.32f) * kRate); // between words
            }
            fadeEdges(out, 0.01f);
            normalize(out, 0.85f);
        });
    });
}

std::shared_ptr<AudioClip> AudioClip::gearWhirr(float seconds) {
    return cached("whirr", {seconds}, [=] {
        return generated("gear whirr", seconds, [=](std::vector<float>& out) {
            const size_t n = out.size();
            const float length = static_cast<float>(n) / kRate;
            // At most a third of the clip, so spin-up and wind-down never meet: 2.5 s gives 0.4 s
            // each, 0.6 s gives 0.2 s.
            const float ramp = std::min(0.4f, length / 3.0f);
            Noise noise(5);
            float grind = 0.0f;
            const float grindA = onePoleCoefficient(1800.0f);
            double phase = 0.0;
            for (size_t i = 0; i < n; ++i) {
                float t = static_cast<float>(i) / kRate;
                float f;
                // The three stretches join up: 60 to 220 Hz, 220 to 240 Hz, then 240 down to 100
                // Hz. Changing an end value means changing its neighbour, or the pitch jumps.
                if (t < ramp)
                    f = 60.0f + 160.0f * (t / ramp); // spin up
                else if (t > length - ramp)
                    f = 240.0f - 140.0f * ((t - (length - ramp)) / ramp); // wind down
                else
                    f = 220.0f + 20.0f * ((t - ramp) / std::max(1e-3f, length - 2.0f * ramp));
                phase += static_cast<double>(f) / kRate;
                float p = kTwoPi * static_cast<float>(phase - std::floor(phase));
                // tanh flattens the sine towards a square wave for the buzz, and the second term
                // adds the octave above.
                float motor = std::tanh(3.0f * std::sin(p)) + 0.3f * std::sin(2.0f * p);
                float rattle = 0.75f + 0.25f * std::sin(kTwoPi * 35.0f * t);
                // Low-passed noise, cut at 1800 Hz, so the grinding sits under the motor without
                // hiss.
                grind += grindA * (noise.next() - grind);
                out[i] = rattle * (0.7f * motor + 0.5f * grind);
            }
            fadeEdges(out, 0.12f);
            normalize(out, 0.8f);
        });
    });
}

} // namespace engine
