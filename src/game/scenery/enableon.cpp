/*
 * Reactivates three objects every frame, skipping references that are unset.
 */
#include "game/scenery/enableon.h"

#include "engine/core/GameObject.h"

void enableon::onUpdate() {
    for (auto* g : {&eagle, &waypoint, &eaglscript})
        if (*g) (*g)->setActive(true);
}
