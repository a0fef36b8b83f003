#include "content/career/EngineTrouble.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/manager.h"

namespace content {

bool EngineTrouble::coughingAt(float t) const {
    // The first cough comes a moment after the failure, the next ones at a steady beat.
    if (t < 1.0f) return false;
    return std::fmod(t - 1.0f, coughEvery) < coughSeconds;
}

float EngineTrouble::shareAt(float t) const {
    if (t < 0) return 1.0f;
    const float share = floor + (1.0f - floor) * std::exp(-t / lossSeconds);
    return coughingAt(t) ? share * coughShare : share;
}

float EngineTrouble::yawAt(float t) const {
    if (t < 0) return 0.0f;
    const float settle = 1.0f - std::exp(-t / 2.0f);
    return coughingAt(t) ? yawInCough : yawSteady * settle;
}

void EngineTrouble::onFixedUpdate() {
    auto* m = getComponent<manager>();
    if (!m || !m->startForce || !m->ParentOBj) return;
    auto* plane = m->ParentOBj->getComponent<AeroplaneController>();
    if (!plane) return;
    since_ = since_ < 0 ? 0.0f : since_ + engine::Time::fixedDeltaTime();
    plane->powerShare = shareAt(since_);
    // Rolling on the wheels the tyres hold the nose straight.
    plane->yawPush = plane->Altitude() > 3.0f ? yawAt(since_) : 0.0f;
}

} // namespace content
