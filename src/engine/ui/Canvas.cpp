/*
 * Keeps the list of enabled canvases and works out each canvas's scale and size from the current
 * screen. onEnable() adds the canvas; onDisable() and the destructor both go through unlist(), and
 * listed_ makes repeated calls harmless, so the list holds no duplicate or destroyed canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> list;
    return list;
}
uint64_t g_nextCanvas = 0;
} // namespace

Canvas::Canvas() : creationIndex_(++g_nextCanvas) {}

Canvas::~Canvas() {
    unlist();
}

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    // This is the live list, so enabling or disabling a canvas while looping over it invalidates
    // the loop's iterators.
    return registry();
}

float Canvas::scaleFactor() const {
    // With match 0.5, a 2560x720 screen has ratios 2 and 1, giving a scale of about 1.41.
    return CanvasScaler::scaleFactor(Input::screenWidth(), Input::screenHeight(), match_);
}

Vector2 Canvas::size() const {
    return CanvasScaler::canvasSize(Input::screenWidth(), Input::screenHeight(), match_);
}

bool Canvas::isRootCanvas() const {
    return UiLayout::isRootCanvas(gameObject());
}

void Canvas::onEnable() {
    if (listed_) return;
    registry().push_back(this);
    listed_ = true;
}

void Canvas::onDisable() {
    unlist();
}

void Canvas::unlist() {
    if (!listed_) return;
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    listed_ = false;
}

void Canvas::onStart() {
    // Presses need the event system; starting is a safe moment to create a service (never
    // inside another service's hook).
    Runtime::current().subsystem<EventSystem>();
}

} // namespace engine
