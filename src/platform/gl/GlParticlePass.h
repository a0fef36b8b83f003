#pragma once
// Draws particle systems as camera-facing quads (streaks as single tapering triangles), built on
// the CPU each frame into one stream buffer: soft round sprites unless the system's material has
// a main texture. The fog is worked out once a particle, not once a pixel.
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "platform/gl/GlLighting.h"
#include "platform/gl/GlShader.h"

namespace engine {
class ParticleSystem;
struct Texture;
} // namespace engine

namespace platform {

class GlTextureCache;

class GlParticlePass {
  public:
    GlParticlePass() = default;
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;
    ~GlParticlePass();
    // Starts building the shaders without waiting (see GlShader::begin); init() finishes.
    void prepare();
    bool init();
    // Returns the number of particles drawn.
    uint32_t draw(const std::vector<engine::ParticleSystem*>& systems, const engine::Matrix4x4& view,
                  const engine::Matrix4x4& viewProjection, const GlLighting& lighting,
                  GlTextureCache& textures);

  private:
    struct Vertex {
        float pos[3];
        float uv[2];
        float color[4];
        float fog; // how much of its colour is left through the fog
    };
    GlShader shader_;
    unsigned int vao_ = 0, vbo_ = 0;
    std::vector<Vertex> verts_;
    std::shared_ptr<engine::Texture> sprite_;
};

} // namespace platform
