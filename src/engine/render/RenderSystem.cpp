#include "engine/render/RenderSystem.h"

namespace engine {

void RenderSystem::onRender() {
    if (!backend_) return;
    backend_->renderFrame(width_, height_);
    ++frames_;
}

} // namespace engine
