#pragma once
// Picks the scale the 3D picture is drawn at (0.6 to 1.0 of the rendering size, scaled up to
// the window) from how long the frames take, so a slow machine keeps its target frame rate by
// drawing fewer pixels. The UI is never scaled. Fed once a frame with the frame's busy time
// (its work, not its pacing sleep); it moves in steps of 0.05 and waits between steps, so the
// picture does not pump and the off-screen target is not rebuilt every frame.
//
// Drawing below full size has a price of its own (the scaled copy to the window; on software
// GL a full-window textured pass), so a lower scale that does not make the frames clearly
// shorter than they were at full size is given up (after the smallest scale was tried too:
// the copy costs the same at every scale, the pixels saved grow as the scale falls), and full
// size is kept for a while before it tries again.
namespace engine {

class DynamicResolution {
  public:
    static constexpr float kMin = 0.6f, kMax = 1.0f, kStep = 0.05f;
    // Returns the scale for the next frame.
    float update(double busySeconds, double periodSeconds);
    float scale() const { return scale_; }

  private:
    double average_ = 0; // smoothed busy time
    int seen_ = 0;
    int wait_ = 0;           // frames before the next change may happen
    int hold_ = 0;           // frames before it may leave full size again (after a scale that bought nothing)
    double fullAverage_ = 0; // the smoothed busy time when it last left full size
    bool triedFloor_ = false; // since it last left full size
    bool judging_ = false;    // a lower scale has yet to show it pays
    double judgeSum_ = 0;     // busy time of the frames it is judged on
    int judgeFrames_ = 0;
    float scale_ = kMax;
};

} // namespace engine
