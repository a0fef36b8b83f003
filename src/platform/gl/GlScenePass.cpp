#include "platform/gl/GlScenePass.h"

#include <epoxy/gl.h>

#include <cstdio>

#include "engine/render/Material.h"
#include "platform/gl/GlMeshCache.h"
#include "platform/gl/GlTextureCache.h"

namespace platform {

namespace {
const char* kVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel, uViewProj;
uniform mat3 uNormalMat;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * w;
}
)";

const char* kFs = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
uniform sampler2D uMain, uDetail, uDecal;
uniform vec4 uMainST, uDetailST, uDecalST; // scale xy, offset zw
uniform int uHasDetail, uHasDecal, uFlat, uLit, uTransparent;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uCamPos, uAmbient;
uniform int uDirCount, uPointCount;
uniform vec3 uDirDir[2], uDirColor[2];
uniform vec3 uPointPos[4], uPointColor[4];
uniform float uPointRange[4];
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams; // start, end, density

void main() {
    vec4 albedo = texture(uMain, vUv * uMainST.xy + uMainST.zw) * uColor * vColor;
    if (uHasDetail != 0) {
        vec4 d = texture(uDetail, vUv * uDetailST.xy + uDetailST.zw);
        albedo.rgb = mix(albedo.rgb, d.rgb * uColor.rgb * vColor.rgb, d.a);
    }
    if (uHasDecal != 0) {
        vec4 d = texture(uDecal, vUv * uDecalST.xy + uDecalST.zw);
        albedo.rgb = mix(albedo.rgb, d.rgb, d.a);
    }
    if (uTransparent == 0 && albedo.a < 0.02) discard;
    vec3 toCam = uCamPos - vWorld;
    vec3 color = albedo.rgb;
    if (uLit != 0) {
        vec3 n = uFlat != 0 ? cross(dFdx(vWorld), dFdy(vWorld)) : vNormal;
        n = normalize(n);
        if (dot(n, toCam) < 0.0) n = -n;
        vec3 light = uAmbient * (0.8 + 0.2 * n.y);
        for (int i = 0; i < uDirCount; ++i) light += uDirColor[i] * max(dot(n, -uDirDir[i]), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 l = uPointPos[i] - vWorld;
            float d = length(l);
            float att = clamp(1.0 - d / uPointRange[i], 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, l / max(d, 1e-4)), 0.0) * att * att;
        }
        color = albedo.rgb * light;
    }
    color += uEmission;
    if (uFogMode >= 0) {
        float dist = length(toCam);
        float f;
        if (uFogMode == 0) f = clamp((uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 1e-3), 0.0, 1.0);
        else if (uFogMode == 1) f = exp(-uFogParams.z * dist);
        else { float e = uFogParams.z * dist; f = exp(-e * e); }
        color = mix(uFogColor, color, f);
    }
    outColor = vec4(color, uTransparent != 0 ? albedo.a : 1.0);
}
)";

void st(GlShader& s, const char* name, const engine::Material& m, const char* slot) {
    engine::Vector2 sc = m.textureScale(slot), of = m.textureOffset(slot);
    s.set(name, sc.x, sc.y, of.x, of.y);
}
} // namespace

void GlScenePass::prepare() {
    shader_.begin(kVs, kFs);
}

bool GlScenePass::init() {
    if (!shader_.build("lit", kVs, kFs)) return false;
    shader_.use();
    shader_.set("uMain", 0);
    shader_.set("uDetail", 1);
    shader_.set("uDecal", 2);
    return true;
}

void GlScenePass::begin(const engine::Matrix4x4& vp, const GlLighting& L, bool transparent) {
    shader_.use();
    shader_.setMat4("uViewProj", vp.m);
    shader_.set("uCamPos", L.cameraPosition.x, L.cameraPosition.y, L.cameraPosition.z);
    shader_.set("uAmbient", L.ambient.r, L.ambient.g, L.ambient.b);
    shader_.set("uDirCount", L.directionalCount);
    for (int i = 0; i < L.directionalCount; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "uDirDir[%d]", i);
        shader_.set(n, L.directionalDir[i].x, L.directionalDir[i].y, L.directionalDir[i].z);
        std::snprintf(n, sizeof n, "uDirColor[%d]", i);
        shader_.set(n, L.directionalColor[i].r, L.directionalColor[i].g, L.directionalColor[i].b);
    }
    shader_.set("uPointCount", L.pointCount);
    for (int i = 0; i < L.pointCount; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "uPointPos[%d]", i);
        shader_.set(n, L.pointPos[i].x, L.pointPos[i].y, L.pointPos[i].z);
        std::snprintf(n, sizeof n, "uPointColor[%d]", i);
        shader_.set(n, L.pointColor[i].r, L.pointColor[i].g, L.pointColor[i].b);
        std::snprintf(n, sizeof n, "uPointRange[%d]", i);
        shader_.set(n, L.pointRange[i]);
    }
    shader_.set("uFogMode", L.fogMode);
    shader_.set("uFogColor", L.fogColor.r, L.fogColor.g, L.fogColor.b);
    shader_.set("uFogParams", L.fogStart, L.fogEnd, L.fogDensity);
    shader_.set("uTransparent", transparent ? 1 : 0);
    transparent_ = transparent;
    lastMaterial_ = nullptr;
    lastCull_ = -1;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise as seen by the viewer (the engine's convention).
    glFrontFace(GL_CW);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

void GlScenePass::draw(const GlMesh& mesh, uint32_t indexStart, uint32_t indexCount,
                       const engine::Matrix4x4& model, const engine::Material& mat,
                       GlTextureCache& textures) {
    if (&mat != lastMaterial_ || mat.version() != lastMaterialVersion_) {
        engine::Color c = mat.color();
        shader_.set("uColor", c.r, c.g, c.b, c.a);
        engine::Color e = mat.emission();
        shader_.set("uEmission", e.r, e.g, e.b);
        shader_.set("uFlat", mat.flatShading() ? 1 : 0);
        shader_.set("uLit", mat.lit() ? 1 : 0);
        const auto& detail = mat.getTexture("_DetailAlbedoMap");
        const auto& decal = mat.getTexture("_DeltaAlbedoMap");
        shader_.set("uHasDetail", detail ? 1 : 0);
        shader_.set("uHasDecal", decal ? 1 : 0);
        st(shader_, "uMainST", mat, "_MainTex");
        st(shader_, "uDetailST", mat, "_DetailAlbedoMap");
        st(shader_, "uDecalST", mat, "_DeltaAlbedoMap");
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures.get(mat.mainTexture()));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, detail ? textures.get(detail) : textures.white());
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, decal ? textures.get(decal) : textures.white());
        glActiveTexture(GL_TEXTURE0);
        int cull = mat.doubleSided() ? 0 : 1;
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
    shader_.setMat4("uModel", model.m);
    engine::Matrix4x4 inv = model.inverse();
    // Normal matrix: inverse transpose of the upper 3x3.
    float nm[9] = {inv.at(0, 0), inv.at(0, 1), inv.at(0, 2), inv.at(1, 0), inv.at(1, 1),
                   inv.at(1, 2), inv.at(2, 0), inv.at(2, 1), inv.at(2, 2)};
    shader_.setMat3("uNormalMat", nm);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(indexStart) * sizeof(uint32_t)));
}

} // namespace platform
