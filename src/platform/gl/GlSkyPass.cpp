#include "platform/gl/GlSkyPass.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SkyKind.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureGenerator.h"

namespace platform {

namespace {
// A grid over the screen at the far plane. What changes slowly across the sky (the gradient,
// the sun's wide glow, the fog band, the clouds' fade at the horizon) is worked out at the
// grid's corners; the fragment stage keeps only what needs every pixel: the sun's disc, the
// clouds, the stars. The direction through a point of the far plane is linear across the
// screen, so it is interpolated exactly.
const char* kVs = R"(
layout(location = 0) in vec2 aNdc;
uniform mat4 uInvViewProj;
uniform vec3 uTop, uHorizon, uGround, uSun, uSunDir;
out vec3 vDir;
out vec3 vColor;
out float vFog;
out float vCloudFade;
void main() {
    vec4 w = uInvViewProj * vec4(aNdc, 1.0, 1.0);
    vDir = w.xyz / w.w;
    vec3 dir = normalize(vDir);
    float h = dir.y;
    vec3 col = h >= 0.0 ? mix(uHorizon, uTop, pow(clamp(h, 0.0, 1.0), 0.55))
                        : mix(uHorizon, uGround, clamp(-h * 4.0, 0.0, 1.0));
#ifndef NIGHT
#ifdef STORM
    const float sunVis = 0.15;
#else
    const float sunVis = 1.0;
#endif
    col += uSun * pow(max(dot(dir, -uSunDir), 0.0), 12.0) * 0.25 * sunVis;
#endif
    vColor = col;
    vFog = (1.0 - smoothstep(0.0, 0.18, abs(h))) * 0.85;
    vCloudFade = smoothstep(0.0, 0.12, h);
    gl_Position = vec4(aNdc, 1.0, 1.0);
}
)";

// The sky's kind, clouds and fog are compiled in (GlSkyPass::kVariants): software GL runs
// every branch of a shader whatever its uniforms say, and the sky covers much of the screen.
const char* kFs = R"(
in vec3 vDir;
in vec3 vColor;
in float vFog;
in float vCloudFade;
out vec4 outColor;
uniform vec3 uCloud, uSun, uSunDir, uFogColor;
uniform float uCover, uTime;

uniform sampler2D uClouds; // tiling value noise, two octaves per channel
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float fbm(vec2 p) {
    // Two lookups of a tiling noise picture instead of hashing per pixel: the software
    // rasteriser draws the sky over half the screen every frame.
    return texture(uClouds, p * 0.25).r * 0.62 + texture(uClouds, p * 0.61 + vec2(0.37, 0.11)).r * 0.38;
}

void main() {
    vec3 dir = normalize(vDir);
    float h = dir.y;
    vec3 col = vColor;
#ifdef NIGHT
    // Night: stars above the horizon, no sun.
    if (h > 0.05) {
        vec2 sp = dir.xz / (dir.y + 0.3) * 180.0;
        float s = step(0.996, hash(floor(sp)));
        col += vec3(s) * 0.8 * clamp(h * 4.0, 0.0, 1.0);
    }
#else
    // The sun's disc: sd to the 900th by squaring (512 + 256 + 128 + 4), exact and much
    // cheaper than pow() on every sky pixel.
    float sd = max(dot(dir, -uSunDir), 0.0);
    float s2 = sd * sd, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16;
    float s64 = s32 * s32, s128 = s64 * s64, s256 = s128 * s128, s512 = s256 * s256;
#ifdef STORM
    const float sunVis = 0.15;
#else
    const float sunVis = 1.0;
#endif
    col += uSun * (s512 * s256 * s128 * s4 * 2.0) * sunVis;
#endif
#ifdef CLOUDS
    // Clouds on a plane high above, thinning towards the horizon.
    if (h > 0.0) {
        vec2 cp = dir.xz / (h + 0.08) * 1.4 + vec2(uTime * 0.01, uTime * 0.004);
        float n = fbm(cp);
        float c = smoothstep(1.0 - uCover, 1.0 - uCover + 0.35, n);
        float shade = mix(1.0, 0.72, smoothstep(0.5, 0.95, n));
        c *= vCloudFade;
        col = mix(col, uCloud * shade, c * 0.9);
    }
#endif
#ifdef FOG
    col = mix(col, uFogColor, vFog);
#endif
    outColor = vec4(col, 1.0);
}
)";

// Cells of the grid across and down: about 40 pixels square at 1280x720, fine enough that the
// gradient's curve near the horizon shows no steps.
constexpr int kGridX = 32, kGridY = 18;

void setColor(GlShader& s, const char* n, engine::Color c) {
    s.set(n, c.r, c.g, c.b);
}
} // namespace

GlSkyPass::~GlSkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (clouds_) glDeleteTextures(1, &clouds_);
}

GlSkyPass::Program& GlSkyPass::start(int key) {
    Program& p = programs_[size_t(key)];
    if (p.vs.empty()) {
        std::string head = "#version 330 core\n";
        if (key & kNight) head += "#define NIGHT\n";
        if (key & kStorm) head += "#define STORM\n";
        if (key & kClouds) head += "#define CLOUDS\n";
        if (key & kFog) head += "#define FOG\n";
        p.vs = head + kVs;
        p.fs = head + kFs;
        p.shader.begin(p.vs.c_str(), p.fs.c_str());
    }
    return p;
}

GlShader* GlSkyPass::program(int key) {
    Program& p = start(key);
    if (p.failed) return nullptr;
    if (!p.ready) {
        if (!p.shader.build("sky", p.vs.c_str(), p.fs.c_str())) {
            p.failed = true;
            return nullptr;
        }
        p.ready = true;
        p.shader.use();
        p.shader.set("uClouds", 0);
    }
    return &p.shader;
}

void GlSkyPass::prepare() {
    // Every kind with clouds and fog, as the landscapes draw them; the rest build on first use.
    for (int key :
         {kClouds | kFog, kClouds | kFog | kStorm, kClouds | kFog | kNight, int(kClouds), int(kFog)})
        start(key);
}

bool GlSkyPass::init() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    std::vector<float> corners;
    corners.reserve(size_t((kGridX + 1) * (kGridY + 1) * 2));
    for (int y = 0; y <= kGridY; ++y)
        for (int x = 0; x <= kGridX; ++x) {
            corners.push_back(-1.0f + 2.0f * float(x) / float(kGridX));
            corners.push_back(-1.0f + 2.0f * float(y) / float(kGridY));
        }
    std::vector<uint16_t> tris;
    tris.reserve(size_t(kGridX * kGridY * 6));
    for (int y = 0; y < kGridY; ++y)
        for (int x = 0; x < kGridX; ++x) {
            const auto a = uint16_t(y * (kGridX + 1) + x), b = uint16_t(a + 1);
            const auto c = uint16_t(a + kGridX + 1), d = uint16_t(c + 1);
            tris.insert(tris.end(), {a, b, d, a, d, c});
        }
    indexCount_ = int(tris.size());
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(tris.size() * sizeof(uint16_t)), tris.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    auto noise =
        engine::TextureGenerator::noise(256, 8, engine::Color::black(), engine::Color::white(), 11, "clouds");
    glGenTextures(1, &clouds_);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, noise->width, noise->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 noise->rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // One mip level per lookup: the soft noise hides where the level changes, and software GL
    // reads half the texels (the clouds are half of the sky's cost).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return program(kClouds | kFog) != nullptr;
}

void GlSkyPass::draw(const engine::Material& sky, const engine::Matrix4x4& projection,
                     const engine::Matrix4x4& viewRotation, engine::Vector3 sunDir, bool fog,
                     engine::Color fogColor, float time) {
    const engine::SkyKind kind = sky.skyKind();
    const float cover = sky.getFloat("_CloudCover", 0.3f);
    const int key = (kind == engine::SkyKind::Night ? kNight : 0) |
                    (kind == engine::SkyKind::Storm ? kStorm : 0) | (cover > 0.0f ? kClouds : 0) |
                    (fog ? kFog : 0);
    GlShader* built = program(key);
    if (!built) return;
    GlShader& shader = *built;
    engine::Matrix4x4 inv = (projection * viewRotation).inverse();
    shader.use();
    shader.setMat4("uInvViewProj", inv.m);
    setColor(shader, "uTop", sky.getColor("_SkyTop"));
    setColor(shader, "uHorizon", sky.hasColor("_SkyHorizon") ? sky.getColor("_SkyHorizon") : sky.color());
    setColor(shader, "uGround", sky.getColor("_SkyGround"));
    setColor(shader, "uCloud", sky.getColor("_CloudColor"));
    setColor(shader, "uSun", sky.getColor("_SunColor"));
    setColor(shader, "uFogColor", fogColor);
    shader.set("uSunDir", sunDir.x, sunDir.y, sunDir.z);
    shader.set("uCover", cover);
    shader.set("uTime", time);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL); // at depth 1: only where nothing was drawn
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

} // namespace platform
