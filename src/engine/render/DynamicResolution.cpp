#include "engine/render/DynamicResolution.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kSmoothing = 0.1;    // weight of the newest frame in the average
constexpr double kHigh = 0.95;        // of the period: above it, draw fewer pixels
constexpr double kLow = 0.65;         // below it there is room to draw more
constexpr int kWaitAfterDown = 12;    // frames: a lower scale shows in the average quickly
constexpr int kWaitAfterUp = 45;      // going up is cautious, so it does not swing back
constexpr int kWarmUp = 20;           // the first frames build shaders and upload meshes
constexpr double kOutlier = 4.0;      // a frame this many periods long is a hitch (a load)
constexpr double kWorthIt = 0.97;     // a lower scale must bring the frames under this share of full size's
constexpr int kHoldAfterNoGain = 600; // frames at full size before trying a lower scale again
} // namespace

float DynamicResolution::update(double busy, double period) {
    if (!(period > 0) || !(busy >= 0)) return scale_;
    if (++seen_ <= kWarmUp) {
        average_ = busy; // only the last warm-up frame counts: the first ones build shaders
        return scale_;
    }
    // Scene loads and stalls say nothing of the pixels; a machine slow on every frame still
    // moves the average, since its frames are all alike.
    if (busy > average_ * kOutlier && busy > period * 2) return scale_;
    average_ += (busy - average_) * kSmoothing;
    if (hold_ > 0) --hold_;
    // The frames at a scale being judged, past the first few (a new size rebuilds the target).
    if (judging_ && wait_ <= kWaitAfterDown - 3) {
        judgeSum_ += busy;
        ++judgeFrames_;
    }
    if (--wait_ > 0) return scale_;
    float next = scale_;
    // Judged once, when the first lower scale has had time to show in the average: later the
    // scene itself changes, and full size's time is no longer a fair measure.
    const bool judge = judging_ && scale_ < kMax && judgeFrames_ > 0;
    const double judged = judge ? judgeSum_ / judgeFrames_ : 0.0;
    judging_ = false;
    judgeSum_ = 0;
    judgeFrames_ = 0;
    if (judge && judged > fullAverage_ * kWorthIt) {
        if (!triedFloor_ && scale_ > kMin) {
            // The copy up has a price of its own that a small step does not earn back; the
            // smallest picture is tried before giving up.
            triedFloor_ = true;
            judging_ = true;
            scale_ = kMin;
            wait_ = kWaitAfterDown;
            return scale_;
        }
        // Smaller pictures have not made the frames shorter: the copy up costs what the
        // pixels saved. Full size, and stay there a while.
        scale_ = kMax;
        hold_ = kHoldAfterNoGain;
        wait_ = kWaitAfterDown;
        return scale_;
    }
    if (average_ > period * kHigh && !(scale_ >= kMax && hold_ > 0)) {
        if (scale_ >= kMax) {
            fullAverage_ = average_;
            triedFloor_ = false;
            judging_ = true;
        }
        // The pixel work goes with the scale squared: aim straight at the target, at most
        // three steps at once.
        const double want = double(scale_) * std::sqrt(period * 0.85 / average_);
        const int steps = std::clamp(int(std::ceil((double(scale_) - want) / kStep - 1e-6)), 1, 3);
        next = scale_ - float(steps) * kStep;
        wait_ = kWaitAfterDown;
    } else if (average_ < period * kLow) {
        next = scale_ + kStep;
        wait_ = kWaitAfterUp;
    }
    // Whole steps from the top, so the sizes met are few and repeat.
    next = kMax - std::round((kMax - next) / kStep) * kStep;
    scale_ = std::clamp(next, kMin, kMax);
    return scale_;
}

} // namespace engine
