// The advertising forwards. Without the advertising manager (a level scene opened directly)
// every forward does nothing and no banner state changes.
#include "game/missions/levelrun/LevelRun.h"
#include "game/missions/levelrun/LevelRunUtil.h"

#include "game/ads/AdsCallerManager.h"

namespace {

// Holds the one null test for all the forwards; op gets a plain reference and runs before this
// returns, so nothing outlives the call.
template <class Op> void forward(const engine::Ref<AdsCallerManager>& ads, Op op) {
    if (ads) op(*ads);
}

} // namespace

// findAdvertising() stores this result in AdsCallerManagerScript, the field the forwards below
// test. A new forward should go through forward() too, so that a level without the manager still
// runs.
engine::Ref<AdsCallerManager> levelrun::findAdsManager() {
    return engine::GameObject::findObjectOfType<AdsCallerManager>();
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
