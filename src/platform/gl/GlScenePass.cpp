/*
 * Draws mesh ranges with shaders assembled per feature set, so a surface pays only for the light,
 * fog, layers and cut-off it uses. The caller gets a key from variantFor(), sorts by it, calls
 * begin() for the opaque or the transparent group and then draw() for its items. Programs are kept
 * by key: prepare() starts the expected ones without waiting, and program() finishes one on first
 * use. draw() skips state that has not changed since the previous item, so once other code has
 * touched the GL state a new begin() has to come first.
 */
#include "platform/gl/GlScenePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "platform/gl/GlMeshCache.h"
#include "platform/gl/GlTextureCache.h"

namespace platform {

namespace {
// What both stages share: the feature macros the variant's defines imply, the uniforms, and
// the lighting and fog functions (the vertex stage uses them for flat surfaces and corner fog,
// the fragment stage for smooth surfaces and long triangles).
const char* kCommon = R"(
#if defined(MAIN_TEXTURE) || defined(DETAIL) || defined(DECAL)
#define TEXTURED
#endif
#if defined(LIT) && defined(FLAT)
#define VERTEX_LIGHT
#elif defined(LIT)
#define PIXEL_LIGHT
#endif
#if defined(FOG) && !defined(PIXEL_FOG)
#define VERTEX_FOG
#endif
#if defined(PIXEL_LIGHT) || defined(PIXEL_FOG)
#define PIXEL_WORLD
#endif
// Everything but the cut-off works out at the corners: the pixels only read the colour.
#if !defined(TEXTURED) && !defined(PIXEL_WORLD)
#define ALL_VERTEX
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uCamPos, uAmbient;
uniform int uDirCount, uPointCount;
uniform vec3 uDirDir[2], uDirColor[2];
uniform vec3 uPointPos[4], uPointColor[4];
uniform float uPointRange[4];
uniform vec3 uFogColor;
uniform vec3 uFogParams; // start, end, density

vec3 lighting(vec3 n, vec3 world) {
    if (dot(n, uCamPos - world) < 0.0) n = -n;
    vec3 light = uAmbient * (0.8 + 0.2 * n.y);
    for (int i = 0; i < uDirCount; ++i) light += uDirColor[i] * max(dot(n, -uDirDir[i]), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 l = uPointPos[i] - world;
        float d = length(l);
        float att = clamp(1.0 - d / uPointRange[i], 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, l / max(d, 1e-4)), 0.0) * att * att;
    }
    return light;
}

float fogFactor(float dist) {
#if defined(FOG_LINEAR)
    return clamp((uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 1e-3), 0.0, 1.0);
#elif defined(FOG_EXP)
    return exp(-uFogParams.z * dist);
#else
    float e = uFogParams.z * dist;
    return exp(-e * e);
#endif
}
)";

// With ALL_VERTEX the finished colour is worked out here: light multiplies the albedo, emission is
// added, and fog is mixed in last, so glowing surfaces fade with distance too. Otherwise the parts
// travel separately, because textures must change the albedo before light and fog are applied. The
// outputs sit under the same conditions as the fragment stage's inputs; change both together.
const char* kVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel, uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uMainST, uDetailST, uDecalST; // scale xy, offset zw
out vec4 vColor;
#ifdef MAIN_TEXTURE
out vec2 vUvMain;
#endif
#ifdef DETAIL
out vec2 vUvDetail;
#endif
#ifdef DECAL
out vec2 vUvDecal;
#endif
#ifdef PIXEL_WORLD
out vec3 vWorld;
#endif
#ifdef PIXEL_LIGHT
out vec3 vNormal;
#endif
#if defined(VERTEX_LIGHT) && !defined(ALL_VERTEX)
out vec3 vLight;
#endif
#if defined(VERTEX_FOG) && !defined(ALL_VERTEX)
out float vFog;
#endif

void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    gl_Position = uViewProj * w;
    vec4 albedo = uColor * aColor;
#ifdef VERTEX_LIGHT
    vec3 light = lighting(normalize(uNormalMat * aNormal), w.xyz);
#endif
#ifdef VERTEX_FOG
    float fog = fogFactor(length(uCamPos - w.xyz));
#endif
#ifdef ALL_VERTEX
    vec3 c = albedo.rgb;
#ifdef VERTEX_LIGHT
    c *= light;
#endif
    c += uEmission;
#ifdef VERTEX_FOG
    c = mix(uFogColor, c, fog);
#endif
    vColor = vec4(c, albedo.a);
#else
    vColor = albedo;
#ifdef VERTEX_LIGHT
    vLight = light;
#endif
#ifdef VERTEX_FOG
    vFog = fog;
#endif
#endif
#ifdef MAIN_TEXTURE
    vUvMain = aUv * uMainST.xy + uMainST.zw;
#endif
#ifdef DETAIL
    vUvDetail = aUv * uDetailST.xy + uDetailST.zw;
#endif
#ifdef DECAL
    vUvDecal = aUv * uDecalST.xy + uDecalST.zw;
#endif
#ifdef PIXEL_WORLD
    vWorld = w.xyz;
#endif
#ifdef PIXEL_LIGHT
    vNormal = uNormalMat * aNormal;
#endif
}
)";

// The detail layer is tinted by vColor, while the decal keeps its own colours; each covers what
// lies below by its own alpha. Neither changes albedo.a, so the cut-off depends on material
// colour, vertex colour and main texture alone, which variantFor() relies on. The normal is
// normalised again here because interpolation between corners shortens it.
const char* kFs = R"(
in vec4 vColor;
#ifdef MAIN_TEXTURE
in vec2 vUvMain;
uniform sampler2D uMain;
#endif
#ifdef DETAIL
in vec2 vUvDetail;
uniform sampler2D uDetail;
#endif
#ifdef DECAL
in vec2 vUvDecal;
uniform sampler2D uDecal;
#endif
#ifdef PIXEL_WORLD
in vec3 vWorld;
#endif
#ifdef PIXEL_LIGHT
in vec3 vNormal;
#endif
#if defined(VERTEX_LIGHT) && !defined(ALL_VERTEX)
in vec3 vLight;
#endif
#if defined(VERTEX_FOG) && !defined(ALL_VERTEX)
in float vFog;
#endif
out vec4 outColor;

void main() {
#ifdef ALL_VERTEX
#ifdef ALPHA_TEST
    if (vColor.a < 0.02) discard;
#endif
#ifdef TRANSPARENT
    outColor = vColor;
#else
    outColor = vec4(vColor.rgb, 1.0);
#endif
#else
    vec4 albedo = vColor;
#ifdef MAIN_TEXTURE
    albedo *= texture(uMain, vUvMain);
#endif
#ifdef DETAIL
    vec4 d = texture(uDetail, vUvDetail);
    albedo.rgb = mix(albedo.rgb, d.rgb * vColor.rgb, d.a);
#endif
#ifdef DECAL
    vec4 e = texture(uDecal, vUvDecal);
    albedo.rgb = mix(albedo.rgb, e.rgb, e.a);
#endif
#ifdef ALPHA_TEST
    if (albedo.a < 0.02) discard;
#endif
    vec3 color = albedo.rgb;
#if defined(VERTEX_LIGHT)
    color *= vLight;
#elif defined(PIXEL_LIGHT)
    color *= lighting(normalize(vNormal), vWorld);
#endif
    color += uEmission;
#ifdef FOG
#ifdef PIXEL_FOG
    float f = fogFactor(length(uCamPos - vWorld));
#else
    float f = vFog;
#endif
    color = mix(uFogColor, color, f);
#endif
#ifdef TRANSPARENT
    outColor = vec4(color, albedo.a);
#else
    outColor = vec4(color, 1.0);
#endif
#endif
}
)";

// The feature sets the game's scenes draw with, started while the window opens so no level's
// first frame waits for a compile: flat lit untextured and textured surfaces with and without
// fog, the paint and decal layers of the aircraft, unlit glows and blended water and glass.
uint32_t kWarm[] = {
    GlSceneVariant::kLit | GlSceneVariant::kFlat,
    GlSceneVariant::kLit | GlSceneVariant::kFlat | GlSceneVariant::kFogLinear,
    GlSceneVariant::kLit | GlSceneVariant::kFlat | GlSceneVariant::kFogLinear | GlSceneVariant::kPixelFog,
    GlSceneVariant::kLit | GlSceneVariant::kFlat | GlSceneVariant::kMainTexture,
    GlSceneVariant::kLit | GlSceneVariant::kFlat | GlSceneVariant::kMainTexture | GlSceneVariant::kFogLinear,
    GlSceneVariant::kLit | GlSceneVariant::kFlat | GlSceneVariant::kMainTexture | GlSceneVariant::kDetail |
        GlSceneVariant::kFogLinear,
    GlSceneVariant::kLit | GlSceneVariant::kFlat | GlSceneVariant::kMainTexture | GlSceneVariant::kDecal |
        GlSceneVariant::kFogLinear,
    GlSceneVariant::kFogLinear,
    GlSceneVariant::kMainTexture | GlSceneVariant::kFogLinear,
    GlSceneVariant::kLit | GlSceneVariant::kFlat | GlSceneVariant::kTransparent | GlSceneVariant::kFogLinear,
    GlSceneVariant::kLit | GlSceneVariant::kFlat | GlSceneVariant::kTransparent | GlSceneVariant::kFogLinear |
        GlSceneVariant::kPixelFog,
    GlSceneVariant::kLit | GlSceneVariant::kFlat | GlSceneVariant::kMainTexture |
        GlSceneVariant::kTransparent | GlSceneVariant::kFogLinear,
};

constexpr uint32_t kPlain = GlSceneVariant::kLit | GlSceneVariant::kFlat;

// Packs scale into xy and offset into zw, as the vertex stage reads them: with scale 2 and offset
// 0.5, a coordinate of 0.25 becomes 1.0.
void st(GlShader& s, const char* name, const engine::Material& m, const char* slot) {
    engine::Vector2 sc = m.textureScale(slot), of = m.textureOffset(slot);
    s.set(name, sc.x, sc.y, of.x, of.y);
}
} // namespace

GlScenePass::GlScenePass() = default;
GlScenePass::~GlScenePass() = default;

// Finds or creates the program for a key and starts its build once. The map holds pointers, so a
// Program stays at its address when more are added and current_ remains valid.
GlScenePass::Program& GlScenePass::start(uint32_t key) {
    auto& slot = programs_[key];
    if (!slot) {
        slot = std::make_unique<Program>();
        // The order matters: GLSL wants #version first, and kCommon derives its macros from the
        // defines before it. Both stages get the same head, so their inputs and outputs agree.
        const std::string head = "#version 330 core\n" + GlSceneVariant::defines(key) + kCommon;
        // The sources stay in the Program because program() hands the same text to build() later.
        slot->vs = head + kVs;
        slot->fs = head + kFs;
        slot->shader.begin(slot->vs.c_str(), slot->fs.c_str());
    }
    return *slot;
}

// Returns a program ready to draw with, waiting for its build if need be, or null when it failed.
// The failure is remembered, so a broken variant is not built again at each draw.
GlScenePass::Program* GlScenePass::program(uint32_t key) {
    Program& p = start(key);
    if (p.failed) return nullptr;
    if (!p.ready) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!p.shader.build("lit " + GlSceneVariant::name(key), p.vs.c_str(), p.fs.c_str())) {
            p.failed = true;
            return nullptr;
        }
        p.ready = true;
        // Sampler numbers are stored in the program itself, so setting them once is enough. They
        // must match the texture units draw() binds to: 0 main, 1 detail, 2 decal.
        p.shader.use();
        p.shader.set("uMain", 0);
        p.shader.set("uDetail", 1);
        p.shader.set("uDecal", 2);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        engine::Log::debug(engine::Log::cat("renderer: program lit ", GlSceneVariant::name(key),
                                            " ready (waited ", int(ms), " ms)"));
        // Setting the samplers bound the new program in the middle of a pass; going back keeps the
        // bound program and current_ in step. Straight after begin() there is none to return to.
        if (current_) current_->shader.use();
    }
    return &p;
}

void GlScenePass::prepare() {
    // Normalised like the keys from variantFor(); otherwise a program could be started under a key
    // that no draw asks for.
    for (uint32_t key : kWarm)
        start(GlSceneVariant::normalised(key));
}

// Waits for this one program only. Another variant that fails later just leaves its own items
// undrawn.
bool GlScenePass::init() {
    // The plainest program must build: a driver that cannot compile it draws nothing at all.
    return program(kPlain) != nullptr;
}

// Chooses the key for one material on one mesh under the current light and fog. The caller also
// uses it to pick the mesh form and the sort order, so the same key has to reach draw().
uint32_t GlScenePass::variantFor(const engine::Material& mat, const GlMesh& mesh, float worldLongestEdge,
                                 const GlLighting& L, GlTextureCache& textures) const {
    uint32_t key = 0;
    if (mat.lit()) key |= GlSceneVariant::kLit;
    if (mat.flatShading()) key |= GlSceneVariant::kFlat;
    const auto& main = mat.mainTexture();
    const bool hasMain = main && main->valid();
    if (hasMain) key |= GlSceneVariant::kMainTexture;
    if (mat.getTexture("_DetailAlbedoMap")) key |= GlSceneVariant::kDetail;
    if (mat.getTexture("_DeltaAlbedoMap")) key |= GlSceneVariant::kDecal;
    // The same test by which the renderer splits its lists, so programs that write alpha meet the
    // blending set by begin().
    const bool transparent = mat.transparent() || mat.renderQueue() >= engine::Material::kTransparentQueue;
    if (transparent) {
        key |= GlSceneVariant::kTransparent;
    } else {
        // The cut-off (alpha below 0.02) can only bite where colour, vertices or texture go
        // that low; everywhere else the opaque program has no discard.
        const float lowest = mat.color().a * mesh.minAlpha * (hasMain ? textures.minAlpha(main) : 1.0f);
        // The shader multiplies these three alphas, so the product of their lowest values is a
        // lower bound: 1.0 * 0.5 * 0.03 = 0.015 keeps the cut-off, even if the low spots do not
        // coincide.
        if (lowest < 0.02f) key |= GlSceneVariant::kAlphaTest;
    }
    key |= GlSceneVariant::fogBit(L.fogMode);
    // A negative mode means no fog.
    if (L.fogMode >= 0) {
        // Fog at the corners is interpolated straight across a triangle while the true fog
        // follows the distance; over an edge a tenth of the fog's own length the two differ
        // by a few hundredths at most.
        const float span = L.fogMode == 0 ? L.fogEnd - L.fogStart : 1.0f / std::max(L.fogDensity, 1e-6f);
        // Linear fog from 200 to 500 has a span of 300, so a longest edge above 30 takes fog per
        // pixel; with density 0.01 the span is 100 and the limit 10. One long edge decides for the
        // whole mesh.
        if (worldLongestEdge > 0.1f * span) key |= GlSceneVariant::kPixelFog;
    }
    return GlSceneVariant::normalised(key);
}

// Sends what stays the same for a whole pass. Uniforms belong to a program, so each one drawn with
// needs its own copy, and it must be in use when this runs.
void GlScenePass::setCamera(GlShader& s) {
    const GlLighting& L = lighting_;
    s.setMat4("uViewProj", viewProjection_.m);
    s.set("uCamPos", L.cameraPosition.x, L.cameraPosition.y, L.cameraPosition.z);
    s.set("uAmbient", L.ambient.r, L.ambient.g, L.ambient.b);
    // The shader's arrays hold 2 directional and 4 point lights, so the counts must stay within
    // that. Entries past the count may keep old values, as the shader's loops stop before them.
    s.set("uDirCount", L.directionalCount);
    for (int i = 0; i < L.directionalCount; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "uDirDir[%d]", i);
        s.set(n, L.directionalDir[i].x, L.directionalDir[i].y, L.directionalDir[i].z);
        std::snprintf(n, sizeof n, "uDirColor[%d]", i);
        s.set(n, L.directionalColor[i].r, L.directionalColor[i].g, L.directionalColor[i].b);
    }
    s.set("uPointCount", L.pointCount);
    for (int i = 0; i < L.pointCount; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "uPointPos[%d]", i);
        s.set(n, L.pointPos[i].x, L.pointPos[i].y, L.pointPos[i].z);
        std::snprintf(n, sizeof n, "uPointColor[%d]", i);
        s.set(n, L.pointColor[i].r, L.pointColor[i].g, L.pointColor[i].b);
        std::snprintf(n, sizeof n, "uPointRange[%d]", i);
        // The falloff is (1 - d / range) squared: half the range away a quarter of the light is
        // left, and beyond the range none.
        s.set(n, L.pointRange[i]);
    }
    s.set("uFogColor", L.fogColor.r, L.fogColor.g, L.fogColor.b);
    // Linear fog reads start and end, the other modes only the density. With 200 and 500, a
    // surface 350 away keeps half its colour.
    s.set("uFogParams", L.fogStart, L.fogEnd, L.fogDensity);
}

// Must come before draw(): it stores the camera and lights, forgets the remembered state and sets
// depth and blending for the group.
void GlScenePass::begin(const engine::Matrix4x4& vp, const GlLighting& L, bool transparent) {
    viewProjection_ = vp;
    lighting_ = L;
    // Makes the camera values in all programs out of date at once; draw() resends them only to the
    // programs it meets.
    ++pass_;
    // Other passes bind their own programs in between, so the first draw has to bind again.
    current_ = nullptr;
    transparent_ = transparent;
    lastMaterial_ = nullptr;
    // Matches neither 0 nor 1, so the first material sets culling whatever was left behind; the
    // copy to the window, for one, turns it off.
    lastCull_ = -1;
    glEnable(GL_DEPTH_TEST);
    // Lets a surface at exactly the depth already stored be drawn over it.
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise as seen by the viewer (the engine's convention).
    glFrontFace(GL_CW);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by nearer opaque ones but do not hide each other. The
        // renderer turns depth writes back on afterwards, since glClear would otherwise leave the
        // depth buffer as it was.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

// Sends state in three steps, from rarest to most frequent: program, material, transform. The mesh
// must hold the form the variant calls for, faceted or indexed.
void GlScenePass::draw(const GlMesh& mesh, uint32_t variant, uint32_t indexStart, uint32_t indexCount,
                       const engine::Matrix4x4& model, const engine::Material& mat,
                       GlTextureCache& textures) {
    Program* p = program(variant);
    if (!p) return; // logged when it failed to build
    if (p != current_) {
        p->shader.use();
        current_ = p;
        // The new program holds its own material uniforms, perhaps from another material, so they
        // are sent again even if the material is the same.
        lastMaterial_ = nullptr;
        if (p->pass != pass_) {
            setCamera(p->shader);
            p->pass = pass_;
        }
    }
    GlShader& s = p->shader;
    // The version catches a material edited between two draws, which the pointer alone would miss.
    if (&mat != lastMaterial_ || mat.version() != lastMaterialVersion_) {
        engine::Color c = mat.color();
        s.set("uColor", c.r, c.g, c.b, c.a);
        engine::Color e = mat.emission();
        s.set("uEmission", e.r, e.g, e.b);
        if (variant & GlSceneVariant::kMainTexture) {
            st(s, "uMainST", mat, "_MainTex");
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, textures.get(mat.mainTexture()));
        }
        if (variant & GlSceneVariant::kDetail) {
            st(s, "uDetailST", mat, "_DetailAlbedoMap");
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, textures.get(mat.getTexture("_DetailAlbedoMap")));
        }
        if (variant & GlSceneVariant::kDecal) {
            st(s, "uDecalST", mat, "_DeltaAlbedoMap");
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, textures.get(mat.getTexture("_DeltaAlbedoMap")));
        }
        // Leaves unit 0 active, so code that binds a texture without choosing a unit does not
        // replace the detail or decal.
        glActiveTexture(GL_TEXTURE0);
        // Double-sided surfaces show their backs, and the shader's lighting() turns the normal
        // towards the camera to light them.
        int cull = mat.doubleSided() ? 0 : 1;
        // Culling is context state, not part of a program, so this memory outlives a program
        // switch.
        if (cull != lastCull_) {
            if (cull) {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            } else {
                glDisable(GL_CULL_FACE);
            }
            lastCull_ = cull;
        }
        lastMaterial_ = &mat;
        lastMaterialVersion_ = mat.version();
    }
    s.setMat4("uModel", model.m);
    // Plain model scaling would tilt normals. Stretched by 2 in x, the slope (1, -1) becomes (2,
    // -1); its normal (1, 1) becomes (0.5, 1) through the inverse, which is still perpendicular.
    engine::Matrix4x4 inv = model.inverse();
    // Normal matrix: inverse transpose of the upper 3x3.
    float nm[9] = {inv.at(0, 0), inv.at(0, 1), inv.at(0, 2), inv.at(1, 0), inv.at(1, 1),
                   inv.at(1, 2), inv.at(2, 0), inv.at(2, 1), inv.at(2, 2)};
    // The array lists the inverse row by row and GLSL fills a mat3 column by column, which gives
    // the transpose.
    s.setMat3("uNormalMat", nm);
    if (GlSceneVariant::faceted(variant)) {
        // Faceted meshes are drawn without an index buffer, so the range's index numbers serve
        // directly as vertex numbers.
        glBindVertexArray(mesh.facetVao);
        glDrawArrays(GL_TRIANGLES, GLint(indexStart), GLsizei(indexCount));
    } else {
        glBindVertexArray(mesh.vao);
        // The start is a byte offset into the index buffer: index 300 lies at byte 1200. It is
        // widened before multiplying so that large starts do not wrap on 64-bit systems.
        glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(uintptr_t(indexStart) * sizeof(uint32_t)));
    }
}

} // namespace platform
