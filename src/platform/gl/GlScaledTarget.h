#pragma once
// The off-screen target the 3D picture is drawn into, at the window's size or smaller, and
// the copy that puts it on the window before the UI goes on top.
//
// The window itself has no depth buffer: software GL (llvmpipe) copies a textured rectangle
// into a framebuffer without one row by row in 8-bit colour instead of running a shader per
// pixel, so the stretch up costs a third of what it did. The world is drawn upside down into
// the target (the window's rows run top to bottom), which makes the copy at the window's own
// size a plain copy of rows (a framebuffer blit).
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
    // Binds the target and sets it up for the world: true when the world is drawn upside down
    // (camera viewports are then mirrored in y by the caller).
    bool bind();
    // Draws the target over the whole w x h window framebuffer (bound as 0).
    void copyToWindow(int w, int h);
    void release();

  private:
    unsigned int fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    GlShader shader_;
    int width_ = 0, height_ = 0;
    bool flip_ = false; // the driver can turn the picture over (clip control)
};

} // namespace platform
