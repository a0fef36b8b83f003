/*
 * The copy takes this object's position but not its rotation, which stays identity.
 */
#include "game/traffic/newai.h"

void newai::onStart() {
    placeCopy(prefebplayer, transform().position());
}
