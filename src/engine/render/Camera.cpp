/*
 * Keeps enabled cameras in RenderRegistry, telling CameraSight after each change, and derives view
 * and projection matrices from the transform and lens settings. The lookups walk that registry and
 * skip inactive cameras. Matrices are computed on each call, so nothing here needs invalidating
 * when the transform moves.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraSight.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Camera::~Camera() {
    RenderRegistry::remove<Camera>(this);
    CameraSight::camerasChanged();
}

void Camera::onEnable() {
    RenderRegistry::add<Camera>(this);
    CameraSight::camerasChanged();
}
void Camera::onDisable() {
    RenderRegistry::remove<Camera>(this);
    CameraSight::camerasChanged();
}

void Camera::setFieldOfView(float deg) {
    fieldOfView_ = std::clamp(deg, 1.0f, 179.0f);
}
void Camera::setNearClipPlane(float n) {
    near_ = std::max(0.01f, n);
}
// Clamped against the near plane of this moment; raising near later can overtake it, so
// projectionMatrix clamps again: far 5 with near 10 projects with 10.01.
void Camera::setFarClipPlane(float f) {
    far_ = std::max(near_ + 0.01f, f);
}

// The transform's scale is left out, so a scaled object does not distort the view. Negating z puts
// points ahead at negative z, which worldToViewportPoint undoes for its distance.
Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Matrix4x4 flip;
    flip.at(2, 2) = -1.0f;
    return flip * Matrix4x4::trs(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix(float aspect) const {
    return Matrix4x4::perspective(fieldOfView_, aspect > 0 ? aspect : 1.0f, near_,
                                  std::max(far_, near_ + 0.01f));
}

Vector3 Camera::worldToViewportPoint(const Vector3& p, float aspect) const {
    Vector3 v = worldToCameraMatrix().multiplyPoint3x4(p);
    float dist = -v.z;
    Matrix4x4 proj = projectionMatrix(aspect);
    float cx = proj.at(0, 0) * v.x, cy = proj.at(1, 1) * v.y;
    // Guards only a distance of exactly zero. Points behind keep a negative distance, which
    // mirrors x and y, so callers must check z.
    float w = dist != 0.0f ? dist : 1e-6f;
    return {cx / w * 0.5f + 0.5f, cy / w * 0.5f + 0.5f, dist};
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : RenderRegistry::cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Lowest depth first; equal depths keep registry order.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

// The first active tagged camera wins, otherwise the first active one, or null when there is none.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : RenderRegistry::cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

} // namespace engine
