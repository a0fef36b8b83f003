/*
 * Flies toward a target until a tagged zone sets off the blast effects and starts a delayed
 * routine that hides the aircraft.
 */
#include "game/traffic/PlaneMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/state/SceneNames.h"

using namespace engine;

void PlaneMovement::onUpdate() {
    if (!target) return;
    // The step never overshoots: at speed 10 and a 0.02 s frame it covers 0.2 units, or less if
    // the target is nearer.
    transform().setPosition(Vector3::moveTowards(transform().position(), target->transform().position(),
                                                 speed * Time::deltaTime()));
}

void PlaneMovement::onTriggerEnter(Collider& other) {
    Log::info("Jahaz takra gya");
    if (!other.gameObject().compareTag(tags::PlaneCrash)) return;
    Log::info("Jahaz gir gya");
    if (blastEffect) blastEffect->setActive(true);
    if (planecrashSound) planecrashSound->enabled = false;
    if (blast) blast->enabled = true;
    startRoutine(planeCrash());
}

Routine PlaneMovement::planeCrash() {
    co_await seconds(2.0f);
    co_await seconds(1.0f);
    // Only the renderer and collider go off; the object itself stays active.
    if (ren) ren->enabled = false;
    if (col) col->enabled = false;
}
