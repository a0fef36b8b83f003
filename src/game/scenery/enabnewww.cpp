/*
 * Deactivates three objects every frame, skipping references that are unset.
 */
#include "game/scenery/enabnewww.h"

#include "engine/core/GameObject.h"

void enabnewww::onUpdate() {
    for (auto* g : {&eagle, &waypoint, &eaglscript})
        if (*g) (*g)->setActive(false);
}
