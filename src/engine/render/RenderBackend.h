#pragma once
// What a drawing backend implements (platform/gl): draw the enabled cameras and the UI for the
// current frame into a target of the given size. The runtime calls it from the render step of
// the frame through RenderSystem; without a backend (headless) nothing is drawn.
#include <cstdint>

namespace engine {

struct RenderStats {
    uint64_t triangles = 0; // submitted this frame (after culling)
    uint32_t drawCalls = 0;
    uint32_t culled = 0; // renderers skipped by the frustum or far-clip test
    uint32_t particles = 0;
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void renderFrame(int width, int height) = 0;
    virtual const RenderStats& stats() const = 0;
};

} // namespace engine
