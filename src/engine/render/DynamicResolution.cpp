#include "engine/render/DynamicResolution.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kSmoothing = 0.1;  // weight of the newest frame in the hitch average
constexpr int kWarmUp = 20;         // the first frames build shaders and upload meshes
constexpr int kSettle = 3;          // frames left out after a change of scale
constexpr double kOutlier = 4.0;    // a frame this many averages (and two periods) long is a hitch
constexpr double kHigh = 0.95;      // of the period: a mean above it misses
constexpr double kHighSlow = 1.35;  // of the period: a 95th percentile above it misses
constexpr double kUpMargin = 0.9;   // a step up must be expected to come this far under the limits
constexpr double kWorthIt = 0.93;   // a lower scale's mean must come under this share of the higher's
constexpr double kSlowWorse = 1.05; // ... and its slow frames must not be clearly worse
constexpr double kHeavier = 1.25;   // a scene this much slower ends the memory of a lower scale not paying
constexpr double kLighter = 0.8;    // a scene this much faster ends the memory of a step up missing
constexpr long long kHold = 900;    // frames a failed move is remembered, doubled per repeat
} // namespace

long long DynamicResolution::holdFor(int fails) const {
    return kHold << std::clamp(fails - 1, 0, 3);
}

void DynamicResolution::bar(Memory& memory, float scale, double mean) {
    memory.fails++;
    memory.scale = scale;
    memory.mean = mean;
    memory.until = seen_ + holdFor(memory.fails);
}

void DynamicResolution::moveTo(float s) {
    // Whole steps from the top, so the sizes met are few and repeat.
    s = kMax - std::round((kMax - s) / kStep) * kStep;
    scale_ = std::clamp(s, kMin, kMax);
    count_ = 0;
    settle_ = kSettle;
}

float DynamicResolution::update(double busy, double period) {
    if (!(period > 0) || !(busy >= 0)) return scale_;
    ++seen_;
    if (seen_ <= kWarmUp) {
        average_ = busy; // only the last warm-up frame counts: the first ones build shaders
        return scale_;
    }
    // Scene loads and stalls say nothing of the pixels; a machine slow on every frame still
    // moves the average, since its frames are all alike.
    if (busy > average_ * kOutlier && busy > period * 2) return scale_;
    average_ += (busy - average_) * kSmoothing;
    if (settle_ > 0) {
        --settle_;
        return scale_;
    }
    samples_[size_t(count_++)] = busy;
    if (count_ < kWindow) return scale_;
    count_ = 0;
    Measure m;
    for (double b : samples_)
        m.mean += b;
    m.mean /= double(kWindow);
    std::array<double, kWindow> sorted = samples_;
    const size_t at = size_t(std::ceil(0.95 * double(kWindow))) - 1;
    std::nth_element(sorted.begin(), sorted.begin() + long(at), sorted.end());
    m.p95 = sorted[at];
    judge(m, period);
    return scale_;
}

void DynamicResolution::judge(const Measure& m, double period) {
    const bool misses = m.mean > period * kHigh || m.p95 > period * kHighSlow;
    // Room for the next step up: the pixels' share of the frame grows with the scale squared
    // (taken for the whole frame, which errs on the safe side), and it should still meet.
    const double up = std::pow(double(scale_ + kStep) / double(scale_), 2.0);
    const bool room = m.mean * up < period * kHigh * kUpMargin && m.p95 * up < period * kHighSlow * kUpMargin;
    if (downTrial_) {
        downTrial_ = false;
        // Clearly faster on the mean or on the slow frames, and not clearly worse on the other.
        const bool pays = (m.mean < from_.mean * kWorthIt && m.p95 <= from_.p95 * kSlowWorse) ||
                          (m.p95 < from_.p95 * kWorthIt && m.mean <= from_.mean * kSlowWorse);
        if (!pays) {
            if (!triedFloor_ && scale_ > kMin) {
                // The copy up has a price of its own that a small step may not earn back; the
                // smallest picture is tried before giving up.
                triedFloor_ = true;
                downTrial_ = true;
                moveTo(kMin);
                return;
            }
            // Smaller pictures did not make the frames shorter: back to the faster scale,
            // and stay there a while.
            bar(noLower_, fromScale_, from_.mean);
            moveTo(fromScale_);
            return;
        }
        noLower_.fails = 0;
    }
    if (upTrial_) {
        upTrial_ = false;
        if (misses) {
            bar(noUpper_, belowScale_, below_.mean);
            moveTo(belowScale_);
            return;
        }
        noUpper_.fails = 0;
    }
    // A scene clearly heavier (or lighter) than when a move failed may have a different answer.
    if (m.mean > noLower_.mean * kHeavier) noLower_.until = 0;
    if (m.mean < noUpper_.mean * kLighter) noUpper_.until = 0;
    const bool lowerBarred = seen_ < noLower_.until;
    const bool upperBarred = seen_ < noUpper_.until && scale_ >= noUpper_.scale;
    if (misses && scale_ > kMin) {
        float floor = kMin;
        if (lowerBarred) floor = noLower_.scale;
        if (scale_ <= floor + 1e-4f) return;
        // The pixel work goes with the scale squared: aim straight at the target (the mean's
        // and the slow frames'), at most three steps at once.
        const double fit = std::min(period * 0.85 / std::max(m.mean, 1e-6),
                                    period * kHighSlow * 0.9 / std::max(m.p95, 1e-6));
        const double want = double(scale_) * std::sqrt(fit);
        const int steps = std::clamp(int(std::ceil((double(scale_) - want) / kStep - 1e-6)), 1, 3);
        from_ = m;
        fromScale_ = scale_;
        downTrial_ = true;
        triedFloor_ = false;
        moveTo(std::max(scale_ - float(steps) * kStep, floor));
        if (scale_ <= kMin + 1e-4f) triedFloor_ = true;
        return;
    }
    if (room && scale_ < kMax && !upperBarred) {
        below_ = m;
        belowScale_ = scale_;
        upTrial_ = true;
        moveTo(scale_ + kStep);
    }
}

} // namespace engine
