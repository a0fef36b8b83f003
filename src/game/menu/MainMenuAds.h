#pragma once
// The menu's one way to the advertising manager: a build or a scene without it runs ad-free,
// and every call through here is then skipped.
#include "engine/core/Ref.h"

class AdsCallerManager;

namespace menu_ads {

enum class Call {
    ShowTopBanner,
    HideTopBanner,
    ShowRectBanner,
    HideRectBanner,
    Interstitial,
    StaticInterstitial
};

engine::Ref<AdsCallerManager> find();
void call(const engine::Ref<AdsCallerManager>& ads, Call what);

} // namespace menu_ads
