// The advertising forwards. Without the advertising manager (a level scene opened directly, or
// a build without it) every forward does nothing and no banner state changes.
#include "game/missions/levelrun/LevelRun.h"
#include "game/missions/levelrun/LevelRunUtil.h"

#if __has_include("game/ads/AdsCallerManager.h")
#include "game/ads/AdsCallerManager.h"
#define SKYHOP_HAVE_ADS 1
#endif

namespace {

template <class Op> void forward(const engine::Ref<AdsCallerManager>& ads, Op op) {
#ifdef SKYHOP_HAVE_ADS
    if (ads) op(*ads);
#else
    (void)ads;
    (void)op;
#endif
}

} // namespace

engine::Ref<AdsCallerManager> levelrun::findAdsManager() {
#ifdef SKYHOP_HAVE_ADS
    return engine::GameObject::findObjectOfType<AdsCallerManager>();
#else
    return {};
#endif
}

void LevelRun::HideBanner_Func() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.HideTopBanner(); });
}
void LevelRun::rectbannerhide() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.HideRectangularBanner(); });
}
void LevelRun::ShowBanner_Func() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.ShowTopBanner(); });
}
void LevelRun::rectbannerShow() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.ShowRectangularBanner(); });
}
void LevelRun::ShowInterstitial() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.ShowInterstitial(); });
}
void LevelRun::ShowStaticInterstitial() {
    forward(AdsCallerManagerScript, [](auto& ads) { ads.ShowStaticInterstitial(); });
}
