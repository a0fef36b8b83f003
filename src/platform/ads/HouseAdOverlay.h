#pragma once
// The screen a house full-screen ad puts over the game: the promotion, a close button and, by
// kind, a short wait before the close button (interstitial), a countdown to the reward that
// may be cut short without it (rewarded) or a button back to the game (app-open). It counts in
// real time, so a game paused at time scale 0 still sees it run.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/ads/HouseAdConfig.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace platform {

class HouseFullScreenAd;

class HouseAdOverlay : public engine::Behaviour {
  public:
    static constexpr int kSortingOrder = 1000;
    // Object names tests and bots press.
    static constexpr const char* kRootName = "HouseAdOverlay";
    static constexpr const char* kCloseName = "HouseAdClose";
    static constexpr const char* kContinueName = "HouseAdContinue";

    // Builds the overlay for `ad` in a canvas of its own that survives scene loads.
    static engine::Ref<engine::GameObject> open(const std::shared_ptr<HouseFullScreenAd>& ad,
                                                const HouseAdConfig& config);

    float secondsLeft() const { return left_; }
    bool rewardEarned() const { return earned_; }
    void close();

  protected:
    void onUpdate() override;

  private:
    void refresh();

    std::shared_ptr<HouseFullScreenAd> ad_;
    bool rewarded_ = false;
    float left_ = 0.0f; // countdown to the reward, or to the close button
    float total_ = 0.0f;
    bool earned_ = false;
    bool closed_ = false;
    engine::Ref<engine::Button> close_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Image> ring_, progress_;
    engine::Ref<engine::RectTransform> flyer_; // the moving interstitial's aircraft
    float flown_ = 0.0f;
};

} // namespace platform
