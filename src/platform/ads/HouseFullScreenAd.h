#pragma once
// A house interstitial, static interstitial, rewarded interstitial or app-open ad. Shown once:
// it puts a full-screen overlay of the game's own UI on top of everything and, like a phone's
// ad screen, sends the application pause while it is up and the return when it closes. Events
// and the reward come from the network's thread.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/FullScreenAd.h"
#include "platform/ads/HouseAdConfig.h"

namespace platform {

struct HouseAdShared;

class HouseFullScreenAd : public engine::FullScreenAd,
                          public std::enable_shared_from_this<HouseFullScreenAd> {
  public:
    // `staticCreative`: an interstitial whose close button is there at once.
    HouseFullScreenAd(engine::AdFormat format, bool staticCreative, HousePromotion promotion,
                      std::weak_ptr<HouseAdShared> shared);

    bool canShowAd() const override { return !shown_ && !destroyed_; }
    void show(RewardCallback onEarned) override;
    // A destroyed ad that is on screen stays until the player closes it.
    void destroy() override { destroyed_ = true; }

    // From the overlay, on the main thread.
    void overlayClosed(bool rewardEarned);
    void overlayClicked();

    bool staticCreative() const { return static_; }
    const HousePromotion& promotion() const { return promotion_; }
    bool onScreen() const { return overlay_.get() != nullptr; }

  private:
    bool static_;
    HousePromotion promotion_;
    std::weak_ptr<HouseAdShared> shared_;
    RewardCallback onEarned_;
    engine::Ref<engine::GameObject> overlay_;
    bool shown_ = false;
    bool destroyed_ = false;
};

} // namespace platform
