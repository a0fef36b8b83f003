#pragma once
// The runtime's render step: hands the frame to the installed backend at the window's size.
// Late in the order so the cameras see the poses every late update has left.
#include "engine/core/Subsystem.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class RenderSystem : public Subsystem {
  public:
    int order() const override { return 1000; }
    void onRender() override;

    // Not owned; null draws nothing.
    void setBackend(RenderBackend* b) { backend_ = b; }
    RenderBackend* backend() const { return backend_; }
    void setTargetSize(int w, int h) { width_ = w, height_ = h; }
    int targetWidth() const { return width_; }
    int targetHeight() const { return height_; }
    long long framesRendered() const { return frames_; }

  private:
    RenderBackend* backend_ = nullptr;
    int width_ = 1280, height_ = 720;
    long long frames_ = 0;
};

} // namespace engine
