/*
 * Chooses one rain object at start by the current plane and activates it if assigned.
 */
#include "game/scenery/raincontroller.h"

#include "engine/core/GameObject.h"
#include "game/scenery/WeatherLevels.h"
#include "game/state/Keys.h"

void raincontroller::onStart() {
    // Needs mode 0 and a listed level: level 5, for one, has clouds but no rain.
    if (Keys::modedb() != 0 || !weather::listed(weather::kRainLevels, Keys::WhichLevel())) return;
    engine::Ref<engine::GameObject> rain;
    switch (Keys::currentplane()) {
    case 1:
        rain = plane1rain;
        break;
    case 2:
        rain = plane2rain;
        break;
    case 3:
    case 4:
        rain = plane3and4rain;
        break;
    default:
        return;
    }
    if (rain) rain->setActive(true);
}
