#pragma once
// The advertising manager object as every scene that shows ads carries it: build it first in
// the scene, before anything that looks for it at creation. The first one made in the program
// survives scene loads; the copies of later scenes destroy themselves.
#include "game/ads/AdsCallerManager.h"

namespace content {

struct AdsCallerSetup {
    // The unit identifiers of the game's own house-ad network, one per slot.
    static AdsCallerManager::AdUnitIds houseAdUnits();
    static AdsCallerManager& build();
};

} // namespace content
