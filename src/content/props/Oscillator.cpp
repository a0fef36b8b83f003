#include "content/props/Oscillator.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace content {

namespace {

// Where the drawing camera stands this frame, looked up once a frame for every swinging part;
// false when nothing is drawn (headless) or there is no camera.
bool viewer(engine::RenderSystem* rs, engine::Vector3& at) {
    static long long frame = -1;
    static bool seen = false;
    static engine::Vector3 where;
    const long long now = engine::Time::frameCount();
    if (frame != now) {
        frame = now;
        engine::Camera* cam = rs && rs->backend() ? engine::Camera::main() : nullptr;
        seen = cam != nullptr;
        if (cam) where = cam->transform().position();
    }
    at = where;
    return seen;
}

} // namespace

void Oscillator::onStart() {
    rest_ = transform().localRotation();
    render_ = engine::Runtime::current().findSubsystem<engine::RenderSystem>();
}

void Oscillator::onUpdate() {
    // A swing nobody can see is left alone: nothing is drawn, or it is too far off to tell.
    // It picks up again where the clock says when it comes into view.
    engine::Vector3 eye;
    if (!viewer(render_, eye)) return;
    const engine::Vector3 d = transform().position() - eye;
    if (d.sqrMagnitude() > kVisibleDistance * kVisibleDistance) return;
    double unused = 0.0;
    if (!sight_.due(gameObject(), 0.0f, unused)) return;
    constexpr float kTau = 6.2831853f;
    const float t = static_cast<float>(engine::Time::time());
    const float a = amplitude * std::sin(kTau * (rate * t + phase));
    transform().setLocalRotation(rest_ * engine::Quaternion::angleAxis(a, axis));
}

} // namespace content
