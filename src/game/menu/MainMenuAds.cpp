/*
 * Passes the menu's ad requests on to the manager through a single switch. The preprocessor
 * decides whether the manager exists: without its header, find() returns an empty reference and
 * call() does nothing.
 */
#include "game/menu/MainMenuAds.h"

#include "engine/core/GameObject.h"
#if __has_include("game/ads/AdsCallerManager.h")
#include "game/ads/AdsCallerManager.h"
#define SKYHOP_HAVE_ADS 1
#endif

namespace menu_ads {

engine::Ref<AdsCallerManager> find() {
#ifdef SKYHOP_HAVE_ADS
    return engine::GameObject::findObjectOfType<AdsCallerManager>();
#else
    return {};
#endif
}

void call(const engine::Ref<AdsCallerManager>& ads, Call what) {
#ifdef SKYHOP_HAVE_ADS
    if (!ads) return;
    // There is no default case, so a compiler can warn when a new Call value is not handled.
    switch (what) {
    case Call::ShowTopBanner:
        ads->ShowTopBanner();
        break;
    case Call::HideTopBanner:
        ads->HideTopBanner();
        break;
    case Call::ShowRectBanner:
        ads->ShowRectangularBanner();
        break;
    case Call::HideRectBanner:
        ads->HideRectangularBanner();
        break;
    case Call::Interstitial:
        ads->ShowInterstitial();
        break;
    case Call::StaticInterstitial:
        ads->ShowStaticInterstitial();
        break;
    }
#else
    (void)ads;
    (void)what;
#endif
}

} // namespace menu_ads
