/*
 * Hides the text at start if the stored value for plane 5 is zero, and otherwise leaves it as it
 * was.
 */
#include "game/traffic/newmain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/Keys.h"

void newmain::onStart() {
    if (Keys::Plane(5) != 0) return;
    engine::Log::info("newmain: aircraft 5 not owned, its text hidden");
    if (scrolltextutre1) scrolltextutre1->setActive(false);
}
