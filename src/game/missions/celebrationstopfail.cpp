/*
 * Each time it is enabled, it waits 0.1 seconds and then sets the effect from the race manager's
 * counter.
 */
#include "game/missions/celebrationstopfail.h"

#include "game/missions/manager2.h"

void celebrationstopfail::onEnable() {
    if (!objmanager2) objmanager2 = engine::GameObject::findObjectOfType<manager2>();
    invoke("delayfunction", 0.1f, [this] { delayfunction(); });
}

void celebrationstopfail::delayfunction() {
    if (!objmanager2 || !celbrationeffect) return;
    // A counter other than 0 also switches off an effect that was already active.
    celbrationeffect->setActive(objmanager2->counter == 0);
}
