/*
 * Restarts the countdown on each enabling, dropping a pending one first.
 */
#include "game/scenery/disableafter.h"

#include "engine/core/GameObject.h"

void disableafter::onEnable() {
    cancelInvoke("disablebtn");
    invoke("disablebtn", 2.0f, [this] { disablebtn(); });
}
