#include "engine/backend/Backend.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void runOneFrame(Runtime& rt, Backend& backend, double dt) {
    backend.pollEvents();
    int w = 0, h = 0;
    backend.renderTargetSize(w, h);
    const bool target = w > 0 && h > 0;
    // Nothing to draw into (minimised, no window): the game keeps its time and skips drawing.
    if (target) rt.subsystem<RenderSystem>().setTargetSize(w, h);
    rt.setRendering(target);
    rt.runFrame(dt);
}

long long runFrames(Runtime& rt, Backend& backend, long long frames, double firstStep) {
    long long n = 0;
    double dt = firstStep;
    while (!rt.quitRequested() && (frames < 0 || n < frames)) {
        runOneFrame(rt, backend, dt);
        ++n;
        backend.present();
        dt = backend.waitForNextFrame();
    }
    return n;
}

} // namespace engine
