/*
 * Sends the current aircraft along this landscape's approach path. kk ends early when there is no
 * aircraft, otherwise waits 0.8 s, hides the controller's image and hands path and speed to the
 * aircraft's SplineFollower. The landscape that woke last is the one found through instance.
 */
#include "game/missions/Level.h"

#include <string>

#include "engine/anim/SplineFollower.h"
#include "engine/anim/SplinePath.h"
#include "engine/core/Log.h"
#include "game/flight/AeroplaneController.h"
#include "game/missions/manager.h"
#include "game/state/Keys.h"

engine::Ref<Level> Level::instance;

void Level::onAwake() {
    instance = this;
}

engine::Routine Level::kk() {
    // This sequence runs on the aircraft's controller and may outlive this landscape.
    engine::Ref<Level> self(this);
    const int A = Keys::currentplane();
    // A lookup and not a stored pointer, because the manager or the aircraft can go away during
    // the wait. The number A stays fixed from the start.
    auto planeAt = [A]() -> engine::GameObject* {
        if (!manager::instance) return nullptr;
        const auto& planes = manager::instance->planes;
        if (A < 0 || A >= static_cast<int>(planes.size())) return nullptr;
        return planes[static_cast<size_t>(A)].get();
    };
    if (!planeAt()) co_return;
    co_await engine::seconds(0.8f);
    if (AeroplaneController::instance && AeroplaneController::instance->imageanim)
        AeroplaneController::instance->imageanim->setActive(false);
    engine::Log::debug(engine::Log::cat("dsd", A));
    // Both are tested again after the wait: self is empty if the landscape is gone, plane if the
    // aircraft is.
    engine::GameObject* plane = planeAt();
    if (self && plane) {
        if (auto* follower = plane->getComponent<engine::SplineFollower>()) {
            follower->setPath(self->path);
            follower->setFollowSpeed(kFollowSpeed);
        }
    }
    engine::Log::debug("shdjkhsd");
}
