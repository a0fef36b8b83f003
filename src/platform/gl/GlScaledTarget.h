#pragma once
// The off-screen target the 3D picture is drawn into when it is drawn smaller than the window,
// and the copy that stretches it over the window before the UI goes on top.
#include "platform/gl/GlShader.h"

namespace platform {

class GlScaledTarget {
  public:
    GlScaledTarget() = default;
    GlScaledTarget(const GlScaledTarget&) = delete;
    GlScaledTarget& operator=(const GlScaledTarget&) = delete;
    ~GlScaledTarget();
    // Starts building the copy's program without waiting (see GlShader::begin); init() finishes.
    void prepare();
    bool init();
    // Makes (or keeps) a w x h target; false (logged) when the driver cannot make one.
    bool ensure(int w, int h);
    unsigned int framebuffer() const { return fbo_; }
    // Draws the target over the whole w x h window framebuffer (bound as 0).
    void copyToWindow(int w, int h);
    void release();

  private:
    unsigned int fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    GlShader shader_;
    int width_ = 0, height_ = 0;
};

} // namespace platform
