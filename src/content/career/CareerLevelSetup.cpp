#include "content/career/CareerLevelSetup.h"

#include "content/landscape/LandscapeLayout.h"
#include "content/landscape/LandscapeScenes.h"
#include "content/levels/LevelBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/Level.h"
#include "game/missions/manager.h"
#include "game/state/Keys.h"
#include "game/state/SceneNames.h"

namespace content {

void CareerLevelSetup::onAwake() {
    if (layout) applyLook(layout->look, &entry.weather);
    auto* m = getComponent<manager>();
    if (!m) return;
    const int a = Keys::currentplane();
    if (a >= 0 && a < static_cast<int>(m->planes.size()) && m->planes[static_cast<size_t>(a)]) {
        engine::GameObject& plane = *m->planes[static_cast<size_t>(a)];
        m->PlaneRigidbody = engine::Ref<engine::Rigidbody>(plane.getComponent<engine::Rigidbody>());
        m->ParentOBj = plane.ref();
        if (engine::Transform* smoke = plane.transform().find(objectnames::SmokePoint)) {
            m->SmokePoint = smoke->gameObject().ref();
            // The engine-problem push is applied at ForcePoint's local position taken as a world
            // position, so the point is a root object kept on the aircraft's nose.
            engine::GameObject& force = engine::GameObject::create("EngineForcePoint");
            force.transform().setPosition(smoke->position());
            m->ForcePoint = force.ref();
            forcePoint_ = force.ref();
            smokePoint_ = smoke->gameObject().ref();
        }
    }
}

void CareerLevelSetup::onLateUpdate() {
    if (forcePoint_ && smokePoint_) forcePoint_->transform().setPosition(smokePoint_->transform().position());
}

void CareerLevelSetup::onUpdate() {
    if (!windowsLayerHidden_) {
        // The windows layer stays up while the manager starts, so that it finds the windows by
        // their tags and hides them; the flight then begins with the layer out of the way.
        windowsLayerHidden_ = true;
        if (auto* m = getComponent<manager>()) {
            if (m->UICanvas && !m->IsAlreadyPaused) m->UICanvas->setActive(false);
            // The countdown shows only on a level that has one (the engine problem shows it later).
            if (m->time && !m->Timer) m->time->setActive(false);
        }
    }
    // The landscape loads asynchronously: its `Level` appears a few frames after the start.
    if (landingApplied_ || !Level::instance || !layout) return;
    LevelBuilder::applyAutoLanding(entry, *layout);
    landingApplied_ = true;
}

} // namespace content
