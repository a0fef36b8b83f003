/*
 * Keeps one process-wide quality level, rendering size and dynamic scale, and turns them into the
 * factors and the draw size others ask for. The setters limit values before storing them, so the
 * getters can index their tables and multiply without checks of their own.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct State {
    int level = 2;
    int width = 0, height = 0;
    float scale = 1.0f;
};
State& state() {
    static State s;
    return s;
}
} // namespace

int RenderQuality::level() {
    return state().level;
}

void RenderQuality::setLevel(int level) {
    state().level = std::clamp(level, 0, 2);
}

float RenderQuality::farClipScale() {
    static constexpr float kScale[] = {0.55f, 0.8f, 1.0f};
    return kScale[state().level];
}

float RenderQuality::particleShare() {
    static constexpr float kShare[] = {0.34f, 0.67f, 1.0f};
    return kShare[state().level];
}

int RenderQuality::renderWidth() {
    return state().width;
}

int RenderQuality::renderHeight() {
    return state().height;
}

void RenderQuality::setRenderSize(int width, int height) {
    state().width = std::max(0, width);
    state().height = std::max(0, height);
}

void RenderQuality::drawSize(int tw, int th, int& w, int& h) {
    const State& s = state();
    // One smaller side is enough to enter this branch: a set size of 1280 x 1000 for a 1920 x 900
    // target gives 1280 x 900.
    if (s.width > 0 && s.height > 0 && (s.width < tw || s.height < th)) {
        // Never larger than the window: scaling up past it only costs.
        w = std::min(s.width, tw);
        h = std::min(s.height, th);
    } else {
        w = tw;
        h = th;
    }
    if (s.scale < 1.0f) {
        // A side of 1 at scale 0.25 would round to 0; the floor keeps it at 1.
        w = std::max(1, int(std::lround(float(w) * s.scale)));
        h = std::max(1, int(std::lround(float(h) * s.scale)));
    }
}

float RenderQuality::dynamicScale() {
    return state().scale;
}

void RenderQuality::setDynamicScale(float scale) {
    state().scale = std::clamp(scale, 0.25f, 1.0f);
}

void RenderQuality::reset() {
    state() = State{};
}

} // namespace engine
