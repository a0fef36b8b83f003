#pragma once
// The OpenGL 3.3 backend: every enabled camera by depth (sky or clear, opaque meshes near to
// far, particles, transparent meshes far to near), with frustum and far-clip culling, then
// the UI on top. Needs a current GL context (SdlWindow makes one).
#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {
class Camera;
}

namespace platform {

class GlRenderer : public engine::RenderBackend {
  public:
    GlRenderer();
    ~GlRenderer() override;
    // Compiles the shaders; false (logged) when the context cannot run them.
    bool init();
    void renderFrame(int width, int height) override;
    const engine::RenderStats& stats() const override { return stats_; }
    void setDrawUi(bool v) { drawUi_ = v; }
    // The last frame's UI covered the whole window with an opaque panel (a loading screen).
    bool worldHidden() const { return worldHidden_; }

  private:
    struct Impl;
    void renderCamera(engine::Camera& cam, int width, int height);
    std::unique_ptr<Impl> impl_;
    engine::RenderStats stats_;
    bool drawUi_ = true;
    bool worldHidden_ = false;
    bool ready_ = false;
};

} // namespace platform
