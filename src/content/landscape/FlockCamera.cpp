/*
 * Finds the first active object named "Flock" and takes its place from that object's axes, holding
 * still when there is none.
 */
#include "content/landscape/FlockCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

void FlockCamera::onLateUpdate() {
    engine::GameObject* flock = nullptr;
    // Searched anew each frame, so no pointer outlives a removed flock.
    for (engine::GameObject* g : engine::allGameObjects())
        if (g->name() == "Flock" && g->activeInHierarchy()) {
            flock = g;
            break;
        }
    if (!flock) return;
    const engine::Transform& f = flock->transform();
    transform().setPosition(f.position() - f.forward() * 14.0f + f.right() * 9.0f +
                            engine::Vector3{0, 5.0f, 0});
    // Aims 4 m behind the flock's origin.
    transform().lookAt(f.position() - f.forward() * 4.0f);
}

} // namespace content
