/*
 * At stored level 0, places one copy, by default at z 1832 + 950 = 2782.
 */
#include "game/traffic/eagle2.h"

#include "game/state/Keys.h"

void eagle2::placeOne() {
    placeCopy(template_, currentPosition + offset);
}

void eagle2::onStart() {
    if (Keys::WhichLevel() == 0) placeOne();
}
