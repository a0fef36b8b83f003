#include "platform/gl/GlSkyPass.h"

#include <epoxy/gl.h>

#include "engine/render/Material.h"
#include "engine/render/SkyKind.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureGenerator.h"

namespace platform {

namespace {
const char* kVs = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky's kind, clouds and fog are compiled in (GlSkyPass::kVariants): software GL runs
// every branch of a shader whatever its uniforms say, and the sky covers much of the screen.
const char* kFs = R"(
in vec2 vNdc;
out vec4 outColor;
uniform mat4 uInvViewProj;
uniform vec3 uTop, uHorizon, uGround, uCloud, uSun, uSunDir, uFogColor;
uniform float uCover, uTime;

uniform sampler2D uClouds; // tiling value noise, two octaves per channel
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float fbm(vec2 p) {
    // Two lookups of a tiling noise picture instead of hashing per pixel: the software
    // rasteriser draws the sky over half the screen every frame.
    return texture(uClouds, p * 0.25).r * 0.62 + texture(uClouds, p * 0.61 + vec2(0.37, 0.11)).r * 0.38;
}

void main() {
    vec4 w = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(w.xyz / w.w);
    float h = dir.y;
    vec3 col = h >= 0.0 ? mix(uHorizon, uTop, pow(clamp(h, 0.0, 1.0), 0.55))
                        : mix(uHorizon, uGround, clamp(-h * 4.0, 0.0, 1.0));
#ifdef NIGHT
    // Night: stars above the horizon, no sun.
    if (h > 0.05) {
        vec2 sp = dir.xz / (dir.y + 0.3) * 180.0;
        float s = step(0.996, hash(floor(sp)));
        col += vec3(s) * 0.8 * clamp(h * 4.0, 0.0, 1.0);
    }
#else
    // Sun: a disc and a wide glow (hidden by storm clouds).
    float sd = max(dot(dir, -uSunDir), 0.0);
#ifdef STORM
    float sunVis = 0.15;
#else
    float sunVis = 1.0;
#endif
    col += uSun * (pow(sd, 900.0) * 2.0 + pow(sd, 12.0) * 0.25) * sunVis;
#endif
#ifdef CLOUDS
    // Clouds on a plane high above, thinning towards the horizon.
    if (h > 0.0) {
        vec2 cp = dir.xz / (h + 0.08) * 1.4 + vec2(uTime * 0.01, uTime * 0.004);
        float n = fbm(cp);
        float c = smoothstep(1.0 - uCover, 1.0 - uCover + 0.35, n);
        float shade = mix(1.0, 0.72, smoothstep(0.5, 0.95, n));
        c *= smoothstep(0.0, 0.12, h);
        col = mix(col, uCloud * shade, c * 0.9);
    }
#endif
#ifdef FOG
    col = mix(col, uFogColor, (1.0 - smoothstep(0.0, 0.18, abs(h))) * 0.85);
#endif
    outColor = vec4(col, 1.0);
}
)";

void setColor(GlShader& s, const char* n, engine::Color c) {
    s.set(n, c.r, c.g, c.b);
}
} // namespace

GlSkyPass::~GlSkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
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
        p.vs = std::string(kVs);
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
    auto noise =
        engine::TextureGenerator::noise(256, 8, engine::Color::black(), engine::Color::white(), 11, "clouds");
    glGenTextures(1, &clouds_);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, noise->width, noise->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 noise->rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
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
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

} // namespace platform
