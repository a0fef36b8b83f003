/*
 * Decides once, at start, whether the cloud object is shown.
 */
#include "game/scenery/Cloud.h"

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "game/scenery/WeatherLevels.h"
#include "game/state/Keys.h"

bool Cloud::wanted(int memoryMB, int whichLevel) {
    return memoryMB >= weather::kCloudMemoryMB && weather::listed(weather::kCloudLevels, whichLevel);
}

void Cloud::onStart() {
    if (!clouds) return;
    // Off first, so clouds already on in the scene go dark when either test fails.
    clouds->setActive(false);
    if (wanted(engine::Device::current().systemMemorySize(), Keys::WhichLevel())) clouds->setActive(true);
}
