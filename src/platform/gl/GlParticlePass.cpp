#include "platform/gl/GlParticlePass.h"

#include "engine/render/RenderQuality.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "platform/gl/GlTextureCache.h"

namespace platform {

namespace {
const char* kVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";
const char* kFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
out vec4 outColor;
uniform sampler2D uTex;
uniform vec3 uCamPos, uFogColor, uFogParams;
uniform int uFogMode;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (c.a < 0.01) discard;
    if (uFogMode >= 0) {
        float dist = length(uCamPos - vWorld);
        float f;
        if (uFogMode == 0) f = clamp((uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 1e-3), 0.0, 1.0);
        else if (uFogMode == 1) f = exp(-uFogParams.z * dist);
        else { float e = uFogParams.z * dist; f = exp(-e * e); }
        c.rgb = mix(uFogColor, c.rgb, f);
    }
    outColor = c;
}
)";
} // namespace

GlParticlePass::~GlParticlePass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

void GlParticlePass::prepare() {
    shader_.begin(kVs, kFs);
}

bool GlParticlePass::init() {
    if (!shader_.build("particles", kVs, kFs)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    // A soft round sprite for systems without a texture.
    sprite_ = engine::Texture::create("particle", 32, 32, engine::Color::clear());
    sprite_->wrap = engine::TextureWrap::Clamp;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float dx = (float(x) + 0.5f) / 16.0f - 1.0f, dy = (float(y) + 0.5f) / 16.0f - 1.0f;
            float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            sprite_->setPixel(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
        }
    return true;
}

uint32_t GlParticlePass::draw(const std::vector<engine::ParticleSystem*>& systems,
                              const engine::Matrix4x4& view, const engine::Matrix4x4& vp, const GlLighting& L,
                              GlTextureCache& textures) {
    // Camera right and up in world space: the first two rows of the view rotation.
    engine::Vector3 right{view.at(0, 0), view.at(0, 1), view.at(0, 2)};
    engine::Vector3 up{view.at(1, 0), view.at(1, 1), view.at(1, 2)};
    uint32_t drawn = 0;
    shader_.use();
    shader_.setMat4("uViewProj", vp.m);
    shader_.set("uTex", 0);
    shader_.set("uCamPos", L.cameraPosition.x, L.cameraPosition.y, L.cameraPosition.z);
    shader_.set("uFogMode", L.fogMode);
    shader_.set("uFogColor", L.fogColor.r, L.fogColor.g, L.fogColor.b);
    shader_.set("uFogParams", L.fogStart, L.fogEnd, L.fogDensity);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (engine::ParticleSystem* ps : systems) {
        if (!ps->isActiveAndEnabled() || ps->particleCount() == 0) continue;
        verts_.clear();
        const bool local = ps->simulationSpace() == engine::ParticleSimulationSpace::Local;
        engine::Matrix4x4 m = local ? ps->transform().localToWorldMatrix() : engine::Matrix4x4::identity();
        engine::Color tint = ps->material() ? ps->material()->color() : engine::Color::white();
        // Lower quality levels draw an even share of each system's particles.
        const float share = engine::RenderQuality::particleShare();
        const bool stretch = ps->renderMode() == engine::ParticleRenderMode::Stretch;
        size_t index = 0;
        for (const engine::Particle& p : ps->particles()) {
            const size_t i = index++;
            if (share < 1.0f && size_t(float(i + 1) * share) == size_t(float(i) * share)) continue;
            float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            float half = 0.5f * p.size * ps->sizeOverLifetime(t);
            engine::Color c = p.color * ps->colorOverLifetime(t) * tint;
            engine::Vector3 centre = local ? m.multiplyPoint3x4(p.position) : p.position;
            engine::Vector3 r = right * half, u = up * half;
            if (stretch) {
                // Along the velocity, turned about it to face the camera: a streak.
                const engine::Vector3 v = local ? m.multiplyVector(p.velocity) : p.velocity;
                const float speed = v.magnitude();
                if (speed > 1e-4f) {
                    const engine::Vector3 along = v * (1.0f / speed);
                    engine::Vector3 side = engine::Vector3::cross(along, centre - L.cameraPosition);
                    const float s = side.magnitude();
                    if (s > 1e-6f) {
                        r = side * (half / s);
                        u = along * (0.5f * speed * ps->velocityScale());
                        centre = centre - u;
                    }
                }
            }
            engine::Vector3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
            const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int k : {0, 1, 2, 0, 2, 3})
                verts_.push_back({{corners[k].x, corners[k].y, corners[k].z},
                                  {uvs[k][0], uvs[k][1]},
                                  {c.r, c.g, c.b, c.a}});
        }
        const auto& tex = ps->material() ? ps->material()->mainTexture() : nullptr;
        glBindTexture(GL_TEXTURE_2D, textures.get(tex ? tex : sprite_));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(Vertex)), verts_.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(verts_.size()));
        drawn += uint32_t(verts_.size() / 6);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    return drawn;
}

} // namespace platform
