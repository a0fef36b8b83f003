#pragma once
// Draws meshes with the lit material shader: main texture x colour x vertex colour, the paint
// ("_DetailAlbedoMap") and decal ("_DeltaAlbedoMap") layers over it by their alpha, faceted
// or smooth normals, directional and point lights over a sky-tinted ambient, emission, and fog
// towards the far clip.
#include "engine/math/Matrix4x4.h"
#include "platform/gl/GlLighting.h"
#include "platform/gl/GlShader.h"

namespace engine {
class Material;
}

namespace platform {

struct GlMesh;
class GlTextureCache;

class GlScenePass {
  public:
    // Starts building the shaders without waiting (see GlShader::begin); init() finishes.
    void prepare();
    bool init();
    // Sets the per-camera uniforms and GL state for opaque (or transparent) drawing.
    void begin(const engine::Matrix4x4& viewProjection, const GlLighting& lighting, bool transparent);
    void draw(const GlMesh& mesh, uint32_t indexStart, uint32_t indexCount, const engine::Matrix4x4& model,
              const engine::Material& material, GlTextureCache& textures);

  private:
    GlShader shader_;
    const engine::Material* lastMaterial_ = nullptr;
    uint64_t lastMaterialVersion_ = 0;
    int lastCull_ = -1;
    bool transparent_ = false;
};

} // namespace platform
