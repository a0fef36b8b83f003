#pragma once
// Draws meshes with the lit material shader: main texture x colour x vertex colour, the paint
// ("_DetailAlbedoMap") and decal ("_DeltaAlbedoMap") layers over it by their alpha, faceted
// or smooth normals, directional and point lights over a sky-tinted ambient, emission, and fog
// towards the far clip.
//
// Each feature set is a program of its own (GlSceneVariant). Flat-shaded lit surfaces are lit
// per vertex of their faceted mesh (exact: a face has one normal and the scenes have no point
// lights that would vary across it), and fog is worked out per vertex unless a triangle is
// long enough for that to show; an untextured surface then costs its pixels only the
// interpolated colour.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Matrix4x4.h"
#include "platform/gl/GlLighting.h"
#include "platform/gl/GlSceneVariant.h"
#include "platform/gl/GlShader.h"

namespace engine {
class Material;
}

namespace platform {

struct GlMesh;
class GlTextureCache;

class GlScenePass {
  public:
    GlScenePass();
    ~GlScenePass();
    // Starts building the programs the game's scenes use without waiting (see GlShader::begin);
    // init() finishes the plainest one, the rest are collected when first drawn.
    void prepare();
    bool init();
    // The program a draw of this material on this mesh needs. worldLongestEdge: the mesh's
    // longest edge in world units (per-vertex fog only where triangles are short).
    uint32_t variantFor(const engine::Material& material, const GlMesh& mesh, float worldLongestEdge,
                        const GlLighting& lighting, GlTextureCache& textures) const;
    // Sets the per-camera uniforms and GL state for opaque (or transparent) drawing.
    void begin(const engine::Matrix4x4& viewProjection, const GlLighting& lighting, bool transparent);
    void draw(const GlMesh& mesh, uint32_t variant, uint32_t indexStart, uint32_t indexCount,
              const engine::Matrix4x4& model, const engine::Material& material, GlTextureCache& textures);
    // Programs built so far (each feature set seen).
    size_t programCount() const { return programs_.size(); }

  private:
    struct Program {
        GlShader shader;
        std::string vs, fs;
        uint64_t pass = 0; // the begin() whose camera uniforms it holds
        bool ready = false, failed = false;
    };
    Program& start(uint32_t key);
    Program* program(uint32_t key);
    void setCamera(GlShader& s);

    std::unordered_map<uint32_t, std::unique_ptr<Program>> programs_;
    Program* current_ = nullptr;
    engine::Matrix4x4 viewProjection_;
    GlLighting lighting_;
    uint64_t pass_ = 0;
    const engine::Material* lastMaterial_ = nullptr;
    uint64_t lastMaterialVersion_ = 0;
    int lastCull_ = -1;
    bool transparent_ = false;
};

} // namespace platform
