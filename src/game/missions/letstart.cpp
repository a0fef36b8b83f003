/*
 * Sets the time scale to 1 and raises the static Gearbool flag.
 */
#include "game/missions/letstart.h"

#include "engine/core/Time.h"
#include "game/flight/PA46.h"

using namespace engine;

void letstart::startgame() {
    Time::setTimeScale(1.0f);
    PA46::Gearbool = true;
}
