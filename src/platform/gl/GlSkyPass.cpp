#include "platform/gl/GlSkyPass.h"

#include <epoxy/gl.h>

#include "engine/render/Material.h"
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

const char* kFs = R"(#version 330 core
in vec2 vNdc;
out vec4 outColor;
uniform mat4 uInvViewProj;
uniform vec3 uTop, uHorizon, uGround, uCloud, uSun, uSunDir, uFogColor;
uniform float uCover, uTime, uFog;
uniform int uKind; // 1 day, 2 cloudy, 3 dusk, 4 storm, 5 night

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
    // Sun: a disc and a wide glow (hidden by storm clouds).
    float sd = max(dot(dir, -uSunDir), 0.0);
    float sunVis = (uKind == 4) ? 0.15 : 1.0;
    if (uKind != 5) col += uSun * (pow(sd, 900.0) * 2.0 + pow(sd, 12.0) * 0.25) * sunVis;
    // Night: stars above the horizon.
    if (uKind == 5 && h > 0.05) {
        vec2 sp = dir.xz / (dir.y + 0.3) * 180.0;
        float s = step(0.996, hash(floor(sp)));
        col += vec3(s) * 0.8 * clamp(h * 4.0, 0.0, 1.0);
    }
    // Clouds on a plane high above, thinning towards the horizon.
    if (h > 0.0 && uCover > 0.0) {
        vec2 cp = dir.xz / (h + 0.08) * 1.4 + vec2(uTime * 0.01, uTime * 0.004);
        float n = fbm(cp);
        float c = smoothstep(1.0 - uCover, 1.0 - uCover + 0.35, n);
        float shade = mix(1.0, 0.72, smoothstep(0.5, 0.95, n));
        c *= smoothstep(0.0, 0.12, h);
        col = mix(col, uCloud * shade, c * 0.9);
    }
    if (uFog > 0.5) col = mix(col, uFogColor, (1.0 - smoothstep(0.0, 0.18, abs(h))) * 0.85);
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

void GlSkyPass::prepare() {
    shader_.begin(kVs, kFs);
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
    if (!shader_.build("sky", kVs, kFs)) return false;
    shader_.use();
    shader_.set("uClouds", 0);
    return true;
}

void GlSkyPass::draw(const engine::Material& sky, const engine::Matrix4x4& projection,
                     const engine::Matrix4x4& viewRotation, engine::Vector3 sunDir, bool fog,
                     engine::Color fogColor, float time) {
    engine::Matrix4x4 inv = (projection * viewRotation).inverse();
    shader_.use();
    shader_.setMat4("uInvViewProj", inv.m);
    setColor(shader_, "uTop", sky.getColor("_SkyTop"));
    setColor(shader_, "uHorizon", sky.hasColor("_SkyHorizon") ? sky.getColor("_SkyHorizon") : sky.color());
    setColor(shader_, "uGround", sky.getColor("_SkyGround"));
    setColor(shader_, "uCloud", sky.getColor("_CloudColor"));
    setColor(shader_, "uSun", sky.getColor("_SunColor"));
    setColor(shader_, "uFogColor", fogColor);
    shader_.set("uSunDir", sunDir.x, sunDir.y, sunDir.z);
    shader_.set("uCover", sky.getFloat("_CloudCover", 0.3f));
    shader_.set("uTime", time);
    shader_.set("uFog", fog ? 1.0f : 0.0f);
    shader_.set("uKind", int(sky.skyKind()));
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
