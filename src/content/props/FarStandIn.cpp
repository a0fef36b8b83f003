/*
 * Swaps an object between its children and its own renderer by the distance to the main camera,
 * measured after each frame's updates.
 */
#include "content/props/FarStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"

namespace content {

void FarStandIn::onStart() {
    render_ = engine::Runtime::current().findSubsystem<engine::RenderSystem>();
    // Puts renderer and children in step with far_ before the first distance check.
    show(false);
}

void FarStandIn::onLateUpdate() {
    if (!render_ || !render_->backend()) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const float d = (transform().position() - cam->transform().position()).magnitude();
    // With distance 400 it turns far above 420 and near again only at 380 or less.
    const bool want = far_ ? d > distance * (1.0f - kHysteresis) : d > distance * (1.0f + kHysteresis);
    if (want != far_) show(want);
}

void FarStandIn::show(bool far) {
    far_ = far;
    if (auto* r = getComponent<engine::Renderer>()) r->enabled = far;
    for (engine::GameObject* child : gameObject().children())
        child->setActive(!far);
}

} // namespace content
