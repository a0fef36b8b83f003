#pragma once
// Which features one draw of the lit material shader needs, as the key of a program compiled
// for exactly those features. Software GL runs every branch of a shader whatever its uniforms
// say, so a texture layer, lighting path or discard that a surface does not use costs the
// same as one it does; one program per feature set pays only for what is drawn.
#include <cstdint>
#include <string>

namespace platform {

struct GlSceneVariant {
    enum Bit : uint32_t {
        kLit = 1u << 0,
        // Lit with one normal per face: the light is worked out per vertex of the faceted mesh
        // (the same for every pixel of a face). Without it a lit surface is lit per pixel with
        // interpolated normals.
        kFlat = 1u << 1,
        kMainTexture = 1u << 2,
        kDetail = 1u << 3,
        kDecal = 1u << 4,
        // An opaque surface whose alpha can fall below the cut-off: discards, so it goes in a
        // pass of its own after the surfaces that can keep early depth rejection.
        kAlphaTest = 1u << 5,
        kTransparent = 1u << 6,
        kFogLinear = 1u << 7,
        kFogExp = 1u << 8,
        kFogExp2 = 1u << 9,
        // Fog per pixel: triangles so long that fog worked out at their corners would show.
        kPixelFog = 1u << 10,
    };
    static constexpr uint32_t kFogBits = kFogLinear | kFogExp | kFogExp2;

    // The fog bit for the lighting's fog mode (-1 off, 0 linear, 1 exp, 2 exp2).
    static uint32_t fogBit(int fogMode) {
        return fogMode == 0   ? uint32_t(kFogLinear)
               : fogMode == 1 ? uint32_t(kFogExp)
               : fogMode == 2 ? uint32_t(kFogExp2)
                              : 0u;
    }
    // Drops bits that change nothing for the rest (so equal pictures share one program).
    static uint32_t normalised(uint32_t key);
    // Whether the draw reads the faceted form of its mesh.
    static bool faceted(uint32_t key) { return (key & (kLit | kFlat)) == (kLit | kFlat); }
    // "#define" lines for the key, put after the version line of both stages.
    static std::string defines(uint32_t key);
    // A short readable name for logs ("lit-flat-tex-fog").
    static std::string name(uint32_t key);
};

} // namespace platform
