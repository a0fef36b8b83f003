#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlShader.h"

#include "engine/render/RenderQuality.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "platform/gl/GlLighting.h"
#include "platform/gl/GlMeshCache.h"
#include "platform/gl/GlParticlePass.h"
#include "platform/gl/GlScaledTarget.h"
#include "platform/gl/GlScenePass.h"
#include "platform/gl/GlSceneVariant.h"
#include "platform/gl/GlSkyPass.h"
#include "platform/gl/GlTextureCache.h"
#include "platform/gl/GlUiPass.h"

namespace platform {

using namespace engine;

namespace {
// SKYHOP_PASS_TIMES=1: every pass is waited for and timed, and the means per frame are logged
// when the renderer goes. The waits cost a little themselves; it tells where a frame's time
// goes, not how long a frame takes.
struct PassTimes {
    enum Pass { Setup, Opaque, Sky, Particles, Transparent, Copy, Ui, Count };
    bool on = std::getenv("SKYHOP_PASS_TIMES") != nullptr;
    double sum[Count] = {};
    long long frames = 0;
    std::chrono::steady_clock::time_point last;
    void start() {
        if (!on) return;
        ++frames;
        glFinish();
        last = std::chrono::steady_clock::now();
    }
    void mark(Pass p) {
        if (!on) return;
        glFinish();
        const auto now = std::chrono::steady_clock::now();
        sum[p] += std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
    }
    void report() const {
        if (!on || frames == 0) return;
        static const char* const names[Count] = {"setup",       "opaque", "sky", "particles",
                                                 "transparent", "copy",   "ui"};
        std::string line = "renderer: pass times (ms per frame)";
        for (int i = 0; i < Count; ++i) {
            char v[48];
            std::snprintf(v, sizeof v, " %s %.2f", names[i], sum[i] / double(frames));
            line += v;
        }
        Log::info(line);
    }
};
PassTimes passTimes;
} // namespace

struct GlRenderer::Impl {
    GlMeshCache meshes;
    GlTextureCache textures;
    GlScenePass scene;
    GlSkyPass sky;
    GlParticlePass particles;
    GlUiPass ui;
    struct DrawItem {
        const GlMesh* mesh;
        SubMesh range;
        Matrix4x4 model;
        const Material* material;
        float distance;
        int queue;
        uint32_t variant;
        int band; // distance band of the opaque order (see renderCamera)
    };
    std::vector<DrawItem> opaque, transparent;
    std::vector<ParticleSystem*> systems;
    long long frame = 0;
    // Where the world goes, at the window's size or smaller; copied over the window before
    // the UI goes on top.
    GlScaledTarget target;
    bool flipped = false; // this frame's world is drawn upside down into the target
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() {
    passTimes.report();
    if (ready_) impl_->target.release();
}

bool GlRenderer::init() {
    // All four programs go to the driver before any is waited for: software GL compiles them in
    // parallel, which is most of the window's start-up time.
    GlShader::allowParallelCompile();
    impl_->scene.prepare();
    impl_->sky.prepare();
    impl_->particles.prepare();
    impl_->ui.prepare();
    impl_->target.prepare();
    ready_ = impl_->scene.init() && impl_->sky.init() && impl_->particles.init() && impl_->ui.init() &&
             impl_->target.init();
    if (!ready_) Log::error("renderer: shaders did not build; nothing will be drawn");
    return ready_;
}

namespace {

GlLighting gatherLighting(const Camera& cam) {
    GlLighting L;
    for (Light* l : RenderRegistry::lights()) {
        if (!l->isActiveAndEnabled()) continue;
        Color c = l->color() * l->intensity();
        if (l->type() == LightType::Directional) {
            if (L.directionalCount < GlLighting::kMaxDirectional) {
                L.directionalDir[L.directionalCount] = l->transform().forward();
                L.directionalColor[L.directionalCount++] = c;
            }
        } else if (L.pointCount < GlLighting::kMaxPoint) {
            L.pointPos[L.pointCount] = l->transform().position();
            L.pointColor[L.pointCount] = c;
            L.pointRange[L.pointCount++] = l->range();
        }
    }
    if (L.directionalCount == 0) {
        // A scene without a sun still reads as daylight: a soft one from the upper left.
        L.directionalDir[0] = Vector3{0.35f, -0.8f, 0.45f}.normalized();
        L.directionalColor[0] = Color(0.9f, 0.88f, 0.82f);
        L.directionalCount = 1;
    }
    L.ambient = RenderSettings::ambientLight();
    L.cameraPosition = cam.transform().position();
    if (RenderSettings::fog()) {
        L.fogMode = int(RenderSettings::fogMode());
        L.fogColor = RenderSettings::fogColor();
        float end = RenderSettings::fogEndDistance() > 0 ? RenderSettings::fogEndDistance()
                                                         : cam.farClipPlane() * RenderQuality::farClipScale();
        float start =
            RenderSettings::fogStartDistance() > 0 ? RenderSettings::fogStartDistance() : end * 0.4f;
        L.fogStart = std::min(start, end * 0.999f);
        L.fogEnd = end;
        L.fogDensity = RenderSettings::fogDensity();
    }
    return L;
}

} // namespace

void GlRenderer::renderFrame(int width, int height) {
    stats_ = RenderStats{};
    if (!ready_ || width <= 0 || height <= 0) return;
    // Under a loading screen the world is still drawn (its meshes and textures go up to the
    // driver before it shows), but its frames say nothing about what the pixels cost.
    worldHidden_ = drawUi_ && impl_->ui.begin(width, height);
    int rw = width, rh = height;
    RenderQuality::drawSize(width, height, rw, rh);
    // The world always goes through the target (the window has no depth buffer of its own).
    const bool scaled = impl_->target.ensure(rw, rh);
    if (!scaled) rw = width, rh = height;
    passTimes.start();
    impl_->flipped = false;
    if (scaled)
        impl_->flipped = impl_->target.bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, rw, rh);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* cam : Camera::allCameras())
        renderCamera(*cam, rw, rh);
    glDisable(GL_SCISSOR_TEST);
    // Smaller than the window, the world is stretched onto it and the UI drawn over it there.
    // At the window's size the UI goes into the target too and the whole picture is copied
    // once at the end, so software GL draws the UI on its threads while this one lays it out
    // instead of first waiting for a copy.
    const bool uiInTarget = scaled && rw == width && rh == height;
    if (scaled && !uiInTarget) impl_->target.copyToWindow(width, height);
    passTimes.mark(PassTimes::Copy);
    glViewport(0, 0, width, height);
    if (drawUi_) {
        uint32_t glyphs = 0;
        stats_.drawCalls += impl_->ui.draw(width, height, impl_->textures, glyphs);
    }
    passTimes.mark(PassTimes::Ui);
    if (uiInTarget) impl_->target.copyToWindow(width, height);
    passTimes.mark(PassTimes::Copy);
    // Drop GPU copies of meshes and textures nobody holds any more, now and then.
    if (++impl_->frame % 120 == 0) {
        impl_->meshes.collect();
        impl_->textures.collect();
    }
}

void GlRenderer::renderCamera(Camera& cam, int width, int height) {
    Impl& d = *impl_;
    ViewportRect vr = cam.rect();
    int vx = int(std::lround(std::clamp(vr.x, 0.0f, 1.0f) * float(width)));
    int vy = int(std::lround(std::clamp(vr.y, 0.0f, 1.0f) * float(height)));
    int vw = int(std::lround(std::clamp(vr.width, 0.0f, 1.0f - std::clamp(vr.x, 0.0f, 1.0f)) * float(width)));
    int vh =
        int(std::lround(std::clamp(vr.height, 0.0f, 1.0f - std::clamp(vr.y, 0.0f, 1.0f)) * float(height)));
    if (vw <= 0 || vh <= 0) return;
    if (d.flipped) vy = height - vy - vh; // the picture is upside down, so is where it goes
    glViewport(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);

    const float aspect = float(vw) / float(vh);
    const Matrix4x4 view = cam.worldToCameraMatrix();
    // Lower quality levels end the world nearer (the fog follows, see gatherLighting).
    const float farClip =
        std::max(cam.farClipPlane() * RenderQuality::farClipScale(), cam.nearClipPlane() + 0.01f);
    const Matrix4x4 proj = Matrix4x4::perspective(cam.fieldOfView(), aspect, cam.nearClipPlane(), farClip);
    const Matrix4x4 vp = proj * view;
    const GlLighting L = gatherLighting(cam);

    const std::shared_ptr<Material>& skybox = RenderSettings::skybox();
    const bool drawSky = cam.clearFlags() == CameraClearFlags::Skybox && skybox;
    switch (cam.clearFlags()) {
    case CameraClearFlags::Skybox:
        if (drawSky) {
            glClear(GL_DEPTH_BUFFER_BIT); // the sky covers every pixel (GlSkyPass)
        } else {
            Color bg = cam.backgroundColor();
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        break;
    case CameraClearFlags::SolidColor: {
        Color bg = cam.backgroundColor();
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    // Gather what this camera sees.
    const Frustum frustum(vp);
    const Vector3 eye = L.cameraPosition;
    d.opaque.clear();
    d.transparent.clear();
    for (Renderer* r : RenderRegistry::renderers()) {
        if (!r->isActiveAndEnabled()) continue;
        if (!(cam.cullingMask() & (1 << (r->gameObject().layer() & 31)))) continue;
        auto* mr = dynamic_cast<MeshRenderer*>(r);
        if (!mr || !mr->mesh()) continue;
        const auto& mats = mr->sharedMaterials();
        if (mats.empty()) continue;
        Matrix4x4 model = mr->transform().localToWorldMatrix();
        Bounds wb = mr->mesh()->bounds().transformed(model);
        if (!frustum.intersects(wb)) { // outside the view or wholly beyond the far clip
            ++stats_.culled;
            continue;
        }
        const GlMesh* probe = d.meshes.get(mr->mesh(), GlMeshCache::Form::None);
        if (!probe) continue;
        float dist = (wb.center - eye).magnitude();
        // How far the mesh's triangles stretch in the world: its longest edge times the
        // largest scale of its transform.
        const float scale =
            std::sqrt(std::max({Vector3{model.at(0, 0), model.at(1, 0), model.at(2, 0)}.sqrMagnitude(),
                                Vector3{model.at(0, 1), model.at(1, 1), model.at(2, 1)}.sqrMagnitude(),
                                Vector3{model.at(0, 2), model.at(1, 2), model.at(2, 2)}.sqrMagnitude()}));
        const int subs = mr->mesh()->subMeshCount();
        for (int i = 0; i < subs; ++i) {
            const Material* m = mats[size_t(std::min(i, int(mats.size()) - 1))].get();
            if (!m) continue;
            SubMesh range = mr->mesh()->subMesh(i);
            if (range.indexCount == 0) continue;
            const uint32_t variant =
                d.scene.variantFor(*m, *probe, probe->longestEdge * scale, L, d.textures);
            const GlMesh* gm =
                d.meshes.get(mr->mesh(), GlSceneVariant::faceted(variant) ? GlMeshCache::Form::Faceted
                                                                          : GlMeshCache::Form::Indexed);
            // Quarter-octave distance bands: near to far between bands, and inside one band
            // grouped by program and material so neighbours share state.
            const int band = int(std::floor(std::log2(std::max(dist, 1.0f)) * 4.0f));
            Impl::DrawItem item{gm, range, model, m, dist, m->renderQueue(), variant, band};
            (m->transparent() || m->renderQueue() >= Material::kTransparentQueue ? d.transparent : d.opaque)
                .push_back(item);
        }
    }
    // Opaque grouped by queue, then the surfaces without a cut-off before those with one (a
    // discard keeps a software rasteriser from rejecting hidden pixels before shading them),
    // then near to far (hidden pixels fail the depth test early), grouped by program and
    // material within a distance band; transparent far to near.
    std::sort(d.opaque.begin(), d.opaque.end(), [](const Impl::DrawItem& a, const Impl::DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        const bool at = a.variant & GlSceneVariant::kAlphaTest, bt = b.variant & GlSceneVariant::kAlphaTest;
        if (at != bt) return bt;
        if (a.band != b.band) return a.band < b.band;
        if (a.variant != b.variant) return a.variant < b.variant;
        if (a.material != b.material) return a.material < b.material;
        return a.distance < b.distance;
    });
    std::stable_sort(d.transparent.begin(), d.transparent.end(),
                     [](const Impl::DrawItem& a, const Impl::DrawItem& b) {
                         return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
                     });

    passTimes.mark(PassTimes::Setup);
    if (drawSky) {
        // Under the world, written once per pixel without a depth test (software GL: reading
        // the depth buffer costs more than this sky's pixels do); the world covers it.
        Matrix4x4 rot = view;
        rot.at(0, 3) = rot.at(1, 3) = rot.at(2, 3) = 0;
        d.sky.drawBackground(*skybox, proj, rot, L.directionalDir[0], L.fogMode >= 0, L.fogColor,
                             float(Time::time()));
        glFlush(); // software GL draws it on its own threads while this one sends the world
    }
    passTimes.mark(PassTimes::Sky);
    d.scene.begin(vp, L, false);
    for (const auto& it : d.opaque) {
        d.scene.draw(*it.mesh, it.variant, it.range.indexStart, it.range.indexCount, it.model, *it.material,
                     d.textures);
        stats_.triangles += it.range.indexCount / 3;
        ++stats_.drawCalls;
    }
    // Hand the opaque pass to the driver now: software GL starts drawing it on its own threads
    // while this one goes on with the sky, particles, transparent surfaces and UI, instead of
    // leaving one of two cores idle until the swap. Measured on two cores: frames 5-20 %
    // shorter, p99 a quarter lower.
    glFlush();
    passTimes.mark(PassTimes::Opaque);
    if (drawSky) d.sky.drawDetails(); // the sun's disc or the stars, where the world left the sky
    passTimes.mark(PassTimes::Sky);
    d.systems.clear();
    for (ParticleSystem* ps : RenderRegistry::particleSystems())
        if (ps->isActiveAndEnabled() && (cam.cullingMask() & (1 << (ps->gameObject().layer() & 31))))
            d.systems.push_back(ps);
    if (!d.systems.empty()) {
        uint32_t n = d.particles.draw(d.systems, view, vp, L, d.textures);
        stats_.particles += n;
        stats_.triangles += uint64_t(n) * 2;
    }
    passTimes.mark(PassTimes::Particles);
    if (!d.transparent.empty()) {
        d.scene.begin(vp, L, true);
        for (const auto& it : d.transparent) {
            d.scene.draw(*it.mesh, it.variant, it.range.indexStart, it.range.indexCount, it.model,
                         *it.material, d.textures);
            stats_.triangles += it.range.indexCount / 3;
            ++stats_.drawCalls;
        }
    }
    passTimes.mark(PassTimes::Transparent);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace platform
