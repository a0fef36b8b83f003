/*
 * Each placement advances z, so the defaults put the two copies at 3036.728 and 3941.728.
 */
#include "game/traffic/newmaineagle.h"

#include "game/state/Keys.h"

void newmaineagle::placeOne() {
    placeCopy(template_, currentPosition + offset);
    currentPosition.z += static_cast<float>(distance);
}

void newmaineagle::onStart() {
    if (Keys::WhichLevel() != 0) return;
    placeOne();
    placeOne();
}
