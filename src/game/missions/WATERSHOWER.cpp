#include "game/missions/WATERSHOWER.h"

#include <cstddef>

#include "game/state/Keys.h"

using namespace engine;

void WATERSHOWER::onStart() {
    const int plane = Keys::currentplane();
    if (plane >= 1 && plane <= 9) i = plane;
}

void WATERSHOWER::SHOWERREADY() {
    if (i < 1 || i > 9) return;
    if (static_cast<std::size_t>(i) >= SHOWER.size() || !SHOWER[i]) return;
    SHOWER[i]->setActive(true);
}
