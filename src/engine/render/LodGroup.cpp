/*
 * Swaps the mesh of the renderer on the same object, or disables that renderer, as the viewer's
 * distance changes. selectAll() turns a camera into an eye point and a zoom, select() turns those
 * into a level, and show() is called from there only when the level differs from the one kept in
 * current_.
 */
#include "engine/render/LodGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {

constexpr float kHysteresis = 0.04f;

float distanceToBox(const Bounds& b, const Vector3& p) {
    Vector3 d;
    // An axis on which the point lies within the box adds nothing, so a viewer inside the box is
    // at distance 0.
    for (int k = 0; k < 3; ++k)
        d[k] = std::max(std::fabs(p[k] - b.center[k]) - b.extents[k], 0.0f);
    return d.magnitude();
}

} // namespace

void LodGroup::setLevels(std::vector<Level> levels) {
    levels_ = std::move(levels);
    current_ = levels_.empty() ? -1 : 0;
    if (current_ == 0) show(0);
}

MeshRenderer* LodGroup::renderer() {
    return gameObject().getComponent<MeshRenderer>();
}

void LodGroup::show(int level) {
    MeshRenderer* r = renderer();
    if (!r) return;
    // The negative level has to be caught first, since it would index outside the array.
    if (level < 0 || !levels_[size_t(level)].mesh) {
        if (r->enabled) r->enabled = false;
        return;
    }
    if (r->mesh() != levels_[size_t(level)].mesh) r->setMesh(levels_[size_t(level)].mesh);
    if (!r->enabled) r->enabled = true;
}

void LodGroup::select(const Vector3& eye, float zoom) {
    if (levels_.empty() || !levels_[0].mesh) return;
    MeshRenderer* r = renderer();
    if (!r) return;
    // Level 0's box: the same for every level, so the choice does not depend on the last one.
    const Mesh& finest = *levels_[0].mesh;
    const Bounds box = finest.bounds().transformed(r->transform().localToWorldMatrix());
    const float dist = distanceToBox(box, eye) / std::max(zoom, 1e-3f);
    // Each switching distance is passed a little late in either direction (the level already
    // drawn keeps the band), so a camera hovering there does not make it flicker.
    const int n = int(levels_.size());
    // Hidden counts as one past the last level, so every limit is then the shortened one and the
    // object must come nearer to reappear.
    const int cur = current_ < 0 ? n : current_;
    int want = -1;
    for (int i = 0; i < n; ++i) {
        // With an `until` of 50, level 0 is held up to 52 and taken back only under 48.
        const float limit = levels_[size_t(i)].until * (cur <= i ? 1.0f + kHysteresis : 1.0f - kHysteresis);
        if (dist < limit) {
            want = i;
            break;
        }
    }
    if (want != current_) {
        current_ = want;
        show(want);
    }
}

LodGroup::~LodGroup() {
    RenderRegistry::remove<LodGroup>(this);
}

void LodGroup::onEnable() {
    RenderRegistry::add<LodGroup>(this);
}

void LodGroup::onDisable() {
    RenderRegistry::remove<LodGroup>(this);
}

void LodGroup::selectAll(const Camera* cam) {
    if (!cam) return;
    // 60 degrees gives 1; 30 degrees gives about 2.15, so 100 metres then count as about 46.
    const float zoom =
        std::tan(30.0f * Mathf::Deg2Rad) / std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    const Vector3 eye = cam->transform().position();
    for (LodGroup* g : RenderRegistry::lodGroups())
        g->select(eye, zoom);
}

} // namespace engine
