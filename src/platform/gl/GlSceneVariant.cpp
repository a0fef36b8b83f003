/*
 * Turns a feature key into preprocessor lines and a log name, and clears bits that would only
 * split equal programs. Both texts walk one table, so its order fixes the order of their parts;
 * neither normalises the key it is given.
 */
#include "platform/gl/GlSceneVariant.h"

namespace platform {

namespace {
struct Named {
    uint32_t bit;
    const char* define;
    const char* name;
};
constexpr Named kBits[] = {
    {GlSceneVariant::kLit, "LIT", "lit"},
    {GlSceneVariant::kFlat, "FLAT", "flat"},
    {GlSceneVariant::kMainTexture, "MAIN_TEXTURE", "tex"},
    {GlSceneVariant::kDetail, "DETAIL", "detail"},
    {GlSceneVariant::kDecal, "DECAL", "decal"},
    {GlSceneVariant::kAlphaTest, "ALPHA_TEST", "cutout"},
    {GlSceneVariant::kTransparent, "TRANSPARENT", "blend"},
    {GlSceneVariant::kFogLinear, "FOG_LINEAR", "fog"},
    {GlSceneVariant::kFogExp, "FOG_EXP", "fogexp"},
    {GlSceneVariant::kFogExp2, "FOG_EXP2", "fogexp2"},
    {GlSceneVariant::kPixelFog, "PIXEL_FOG", "pixelfog"},
};
} // namespace

// Flat without lit has no meaning, so kFlat | kMainTexture (6) becomes kMainTexture (4).
uint32_t GlSceneVariant::normalised(uint32_t key) {
    if (!(key & kLit)) key &= ~kFlat;
    if (key & kTransparent) key &= ~kAlphaTest; // blending shows low alpha as it is
    if (!(key & kFogBits)) key &= ~kPixelFog;
    return key;
}

std::string GlSceneVariant::defines(uint32_t key) {
    std::string s;
    for (const Named& n : kBits)
        if (key & n.bit) s += std::string("#define ") + n.define + "\n";
    // Lets a shader ask for fog of whichever mode with one test.
    if (key & kFogBits) s += "#define FOG\n";
    return s;
}

std::string GlSceneVariant::name(uint32_t key) {
    std::string s;
    for (const Named& n : kBits)
        if (key & n.bit) s += (s.empty() ? "" : "-") + std::string(n.name);
    // Key 131 (1 + 2 + 128) gives "lit-flat-fog".
    return s.empty() ? "plain" : s;
}

} // namespace platform
