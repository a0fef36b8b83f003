/*
 * Shows tutofinger at start and hides it 15 s later, rechecking the reference.
 */
#include "game/missions/totoani.h"

using namespace engine;

void totoani::onStart() {
    if (tutofinger) tutofinger->setActive(true);
    invoke("tutofunc", 15.0f, [this] {
        if (tutofinger) tutofinger->setActive(false);
    });
}
