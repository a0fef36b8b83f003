#include "platform/gl/GlParticlePass.h"

#include "engine/render/RenderQuality.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Frustum.h"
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
layout(location = 3) in float aFog;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
    vUv = aUv;
    vColor = aColor;
    vFog = aFog;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";
const char* kFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vFog;
out vec4 outColor;
uniform sampler2D uTex;
uniform vec3 uFogColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (c.a < 0.01) discard;
    c.rgb = mix(uFogColor, c.rgb, vFog);
    outColor = c;
}
)";

// How much of a particle's own colour is left through the fog at its distance (1: no fog). One
// value a particle: even a cloud's puff is small against the fog's depth, and the fragments are
// spared working it out for every pixel.
float fogLeft(const platform::GlLighting& L, float dist) {
    switch (L.fogMode) {
    case 0:
        return std::clamp((L.fogEnd - dist) / std::max(L.fogEnd - L.fogStart, 1e-3f), 0.0f, 1.0f);
    case 1:
        return std::exp(-L.fogDensity * dist);
    case 2: {
        const float e = L.fogDensity * dist;
        return std::exp(-e * e);
    }
    default:
        return 1.0f;
    }
}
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
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, fog)));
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
    shader_.set("uFogColor", L.fogColor.r, L.fogColor.g, L.fogColor.b);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Systems one after another with the same picture go to the driver as one draw (a sky of
    // clouds is one), in the same order, so what blends over what stays as it was.
    verts_.clear();
    unsigned int batchTexture = 0;
    auto flush = [&] {
        if (verts_.empty()) return;
        glBindTexture(GL_TEXTURE_2D, batchTexture);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(Vertex)), verts_.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(verts_.size()));
        verts_.clear();
    };
    // A particle wholly out of the view is left out before the driver has to set it up and clip
    // it: most of a rain curtain round the camera falls beside or behind it.
    const engine::Frustum frustum(vp);
    // Lower quality levels draw an even share of each system's particles.
    const float share = engine::RenderQuality::particleShare();
    for (engine::ParticleSystem* ps : systems) {
        if (!ps->isActiveAndEnabled() || ps->particleCount() == 0) continue;
        const auto& tex = ps->material() ? ps->material()->mainTexture() : nullptr;
        const unsigned int glTex = textures.get(tex ? tex : sprite_);
        if (glTex != batchTexture) {
            flush();
            batchTexture = glTex;
        }
        const bool local = ps->simulationSpace() == engine::ParticleSimulationSpace::Local;
        engine::Matrix4x4 m = local ? ps->transform().localToWorldMatrix() : engine::Matrix4x4::identity();
        engine::Color tint = ps->material() ? ps->material()->color() : engine::Color::white();
        const bool stretch = ps->renderMode() == engine::ParticleRenderMode::Stretch;
        // The square cut down to the part of the picture that shows (see setSpriteRect).
        const engine::Vector2 lo = ps->spriteMin(), hi = ps->spriteMax();
        const float uvs[4][2] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
        float reach[4][2];
        for (int k = 0; k < 4; ++k)
            reach[k][0] = uvs[k][0] * 2.0f - 1.0f, reach[k][1] = uvs[k][1] * 2.0f - 1.0f;
        size_t index = 0;
        for (const engine::Particle& p : ps->particles()) {
            const size_t i = index++;
            if (share < 1.0f && size_t(float(i + 1) * share) == size_t(float(i) * share)) continue;
            float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            float half = 0.5f * p.size * ps->sizeOverLifetime(t);
            engine::Color c = p.color * ps->colorOverLifetime(t) * tint;
            engine::Vector3 centre = local ? m.multiplyPoint3x4(p.position) : p.position;
            const engine::Vector3 v =
                stretch ? (local ? m.multiplyVector(p.velocity) : p.velocity) : engine::Vector3::zero();
            const float speed = v.magnitude();
            const float reachOut = half * 1.5f + speed * ps->velocityScale();
            if (!frustum.intersects(engine::Bounds(centre, engine::Vector3::one() * (2.0f * reachOut))))
                continue;
            engine::Vector3 r = right * half, u = up * half;
            if (stretch) {
                // Along the velocity, turned about it to face the camera: a streak, one
                // triangle from a point at the tail to the full width at the head (the
                // picture fades out towards the tail anyway). Rain is a thousand of them,
                // and a software rasteriser pays for every triangle it sets up.
                if (speed > 1e-4f) {
                    const engine::Vector3 along = v * (1.0f / speed);
                    const engine::Vector3 side = engine::Vector3::cross(along, centre - L.cameraPosition);
                    const float s = side.magnitude();
                    if (s > 1e-6f) {
                        r = side * (half / s);
                        const engine::Vector3 tail = centre - along * (speed * ps->velocityScale());
                        const float fog = fogLeft(L, (centre - L.cameraPosition).magnitude());
                        const engine::Vector3 points[3] = {tail, centre + r, centre - r};
                        const float mid = 0.5f * (lo.x + hi.x);
                        const float tuv[3][2] = {{mid, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
                        for (int k = 0; k < 3; ++k)
                            verts_.push_back({{points[k].x, points[k].y, points[k].z},
                                              {tuv[k][0], tuv[k][1]},
                                              {c.r, c.g, c.b, c.a},
                                              fog});
                        ++drawn;
                        continue;
                    }
                }
            }
            const float fog = fogLeft(L, (centre - L.cameraPosition).magnitude());
            engine::Vector3 corners[4];
            for (int k = 0; k < 4; ++k)
                corners[k] = centre + r * reach[k][0] + u * reach[k][1];
            for (int k : {0, 1, 2, 0, 2, 3})
                verts_.push_back({{corners[k].x, corners[k].y, corners[k].z},
                                  {uvs[k][0], uvs[k][1]},
                                  {c.r, c.g, c.b, c.a},
                                  fog});
            ++drawn;
        }
    }
    flush();
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    return drawn;
}

} // namespace platform
