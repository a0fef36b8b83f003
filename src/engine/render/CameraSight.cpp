/*
 * Tests a box against a cached list of widened camera volumes. The list is rebuilt lazily, at the
 * first question of a frame or once camerasChanged() has moved the counter, so further questions
 * in that frame cost only the plane tests.
 */
#include "engine/render/CameraSight.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// The view volumes of this frame, made at the first question of each frame (after the cameras
// moved last frame; the margins cover their next move).
struct Views {
    long long frame = -1;
    // Starts unequal to seenGeneration, so the first question builds the list whatever the frame
    // number is.
    unsigned generation = ~0u;
    unsigned seenGeneration = 0;
    std::vector<Frustum> frusta;
};

Views& views() {
    static Views v;
    return v;
}

void rebuild(Views& v) {
    v.frusta.clear();
    // Only the ratio of the two matters below, so 16:9 stands in while no render target has a
    // size.
    float w = 1280.0f, h = 720.0f;
    if (auto* rs = Runtime::current().findSubsystem<RenderSystem>()) {
        if (rs->targetWidth() > 0 && rs->targetHeight() > 0)
            w = float(rs->targetWidth()), h = float(rs->targetHeight());
    }
    for (Camera* cam : RenderRegistry::cameras()) {
        if (!cam->isActiveAndEnabled()) continue;
        const ViewportRect r = cam->rect();
        const float vw = std::max(r.width, 0.01f) * w, vh = std::max(r.height, 0.01f) * h;
        // The scaled far clip is held just beyond the near plane before the margin goes on: 1000
        // at a scale of 0.5 gives 560.
        const float farClip =
            std::max(cam->farClipPlane() * RenderQuality::farClipScale(), cam->nearClipPlane() + 0.01f) +
            CameraSight::kFarMargin;
        // 60 degrees becomes 80; the cap keeps wide cameras below 180, where a perspective
        // projection breaks down.
        const float fov = std::min(cam->fieldOfView() + CameraSight::kFieldMargin, 170.0f);
        const Matrix4x4 proj = Matrix4x4::perspective(fov, vw / vh, cam->nearClipPlane(), farClip);
        v.frusta.emplace_back(proj * cam->worldToCameraMatrix());
    }
}

} // namespace

void CameraSight::camerasChanged() {
    // Only a counter moves here, so several changes between two questions cost a single rebuild.
    ++views().seenGeneration;
}

bool CameraSight::anyCameraSees(const Bounds& b) {
    if (!Runtime::current().watched()) return false;
    Views& v = views();
    const long long now = Time::frameCount();
    if (v.frame != now || v.generation != v.seenGeneration) {
        v.frame = now;
        v.generation = v.seenGeneration;
        rebuild(v);
    }
    if (v.frusta.empty()) return true;
    for (const Frustum& f : v.frusta)
        if (f.intersects(b)) return true;
    return false;
}

} // namespace engine
