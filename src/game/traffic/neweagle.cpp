#include "game/traffic/neweagle.h"

#include "game/state/Keys.h"

void neweagle::placeOne() {
    placeCopy(template_, currentPosition + offset);
    currentPosition.z += static_cast<float>(distance);
}

void neweagle::onStart() {
    if (Keys::WhichLevel() == 0) placeOne();
    // The race's last level keeps its sky clear of this bird.
    if (Keys::WhichLevel() != 0 && Keys::RWhichLevel() != 25) placeOne();
}
