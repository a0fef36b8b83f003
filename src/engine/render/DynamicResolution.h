#pragma once
// Picks the scale the 3D picture is drawn at (0.6 to 1.0 of the rendering size, scaled up to
// the window) from how long the frames take, so a slow machine keeps its target frame rate by
// drawing fewer pixels. The UI is never scaled. Fed once a frame with the frame's busy time
// (its work, not its pacing sleep); it measures each scale over a window of frames (their
// mean and their 95th percentile, so a scale whose mean fits but whose slow frames do not is
// not taken for one that fits) and moves in whole steps of 0.05, so the picture does not pump
// and the off-screen target is not rebuilt every frame.
//
// A lower scale is kept only when it measured clearly faster than the scale it came from:
// drawing below full size has a price of its own (the copy up to the window) that a small step
// may not earn back, so when one does not pay the smallest scale is tried too before it gives
// up. Then it goes back to the faster scale and remembers, for a while that grows with each
// failed try, not to try again; a scene that gets clearly heavier ends that early. The same
// way, a step up that missed the frame rate is not tried again for a while unless the scene
// gets clearly lighter.
#include <array>

namespace engine {

class DynamicResolution {
  public:
    static constexpr float kMin = 0.6f, kMax = 1.0f, kStep = 0.05f;
    static constexpr int kWindow = 30; // frames each judgement is made on
    // Returns the scale for the next frame.
    float update(double busySeconds, double periodSeconds);
    float scale() const { return scale_; }

  private:
    struct Measure {
        double mean = 0, p95 = 0;
    };
    struct Memory { // a move found not to pay, not tried again until `until`
        float scale = kMax;
        double mean = 0; // the frames' mean when it was found
        long long until = 0;
        int fails = 0;
    };
    void judge(const Measure& m, double period);
    void moveTo(float scale);
    long long holdFor(int fails) const;
    // Remembers that a move from `scale` (frames then at `mean`) did not pay, from now on.
    void bar(Memory& memory, float scale, double mean);

    std::array<double, kWindow> samples_{};
    int count_ = 0;
    int settle_ = 0;     // frames left out after a change (a new size rebuilds the target)
    double average_ = 0; // smoothed busy time, to tell a hitch from a slow frame
    long long seen_ = 0;
    float scale_ = kMax;
    // A lower scale on trial against the scale it came from.
    bool downTrial_ = false, triedFloor_ = false;
    Measure from_;
    float fromScale_ = kMax;
    // A step up on trial.
    bool upTrial_ = false;
    float belowScale_ = kMax;
    Measure below_;
    Memory noLower_; // going below `scale` did not pay
    Memory noUpper_; // going above `scale` missed the frame rate
};

} // namespace engine
