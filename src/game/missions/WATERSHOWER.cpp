/*
 * Takes the effect's index from the stored aircraft number at start and switches that entry on
 * when the scene calls for it.
 */
#include "game/missions/WATERSHOWER.h"

#include <cstddef>

#include "game/state/Keys.h"

using namespace engine;

void WATERSHOWER::onStart() {
    const int plane = Keys::currentplane();
    if (state::isAircraftNumber(plane)) i = plane;
}

void WATERSHOWER::SHOWERREADY() {
    if (!state::isAircraftNumber(i)) return;
    // A list that is too short, or an empty entry, means no effect is shown.
    if (static_cast<std::size_t>(i) >= SHOWER.size() || !SHOWER[i]) return;
    SHOWER[i]->setActive(true);
}
