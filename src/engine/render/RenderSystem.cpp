#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"

namespace engine {

void RenderSystem::onRender() {
    // Detail levels for the camera as the late updates left it, just before it draws.
    LodGroup::selectAll(Camera::main());
    if (!backend_) return;
    backend_->renderFrame(width_, height_);
    ++frames_;
}

} // namespace engine
