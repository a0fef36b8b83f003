#include "content/ads/AdsCallerSetup.h"

#include "engine/core/GameObject.h"

namespace content {

AdsCallerManager::AdUnitIds AdsCallerSetup::houseAdUnits() {
    return {"skyhop-house",
            "house/top-banner",
            "house/rectangle",
            "house/interstitial",
            "house/static-interstitial",
            "house/rewarded",
            "house/app-open",
            "house/none"};
}

AdsCallerManager& AdsCallerSetup::build() {
    auto& g = engine::GameObject::create("AdsCallerManager");
    auto& m = g.addComponent<AdsCallerManager>();
    // Both platform sets name the same house units: the desktop serves its own promotions.
    m.androidIds = houseAdUnits();
    m.iosIds = houseAdUnits();
    return m;
}

} // namespace content
