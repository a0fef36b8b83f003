/*
 * Banks frame time while a mover is out of sight and hands it back as a single step once a camera
 * sees it. The caller turns or moves by that step, not by the frame's own time.
 */
#include "game/scenery/SightClock.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraSight.h"
#include "engine/render/Renderer.h"

namespace scenery {

using namespace engine;

float SightClock::sizeOf(GameObject& g) {
    if (size_ >= 0.0f) return size_;
    const Vector3 at = g.transform().position();
    float r = 0.0f;
    for (Renderer* ren : g.getComponentsInChildren<Renderer>(true)) {
        const Bounds b = ren->worldBounds();
        // Distance to the box's middle plus its half-diagonal covers every corner: 3 away with a
        // half-diagonal of 2 gives 5.
        r = std::max(r, (b.center - at).magnitude() + b.extents.magnitude());
    }
    size_ = r;
    return r;
}

bool SightClock::unwatched(float dt) {
    if (Runtime::current().watched()) return false;
    owed_ += dt;
    return true;
}

bool SightClock::due(GameObject& g, float dt, double& step) {
    if (unwatched(dt)) return false;
    return dueAround(g, g.transform().position(), 0.0f, dt, step);
}

bool SightClock::dueAround(GameObject& g, const Vector3& centre, float reach, float dt, double& step) {
    bool seen = Runtime::current().watched();
    if (seen) {
        const float r = reach + sizeOf(g);
        seen = CameraSight::anyCameraSees(Bounds(centre, Vector3::one() * (2.0f * r)));
    }
    if (!seen) {
        owed_ += dt;
        return false;
    }
    // With 1.5 s owed and a 0.02 s frame the step is 1.52 s, and the debt starts again from zero.
    step = owed_ + dt;
    owed_ = 0.0;
    return true;
}

float SightClock::turn(float rate, double t) {
    // Multiplied in double, since the time owed can be long. 800 degrees per second over 10 s is
    // 8000, which leaves 80; a negative rate keeps its sign.
    return static_cast<float>(std::fmod(static_cast<double>(rate) * t, 360.0));
}

} // namespace scenery
