#pragma once
// The desktop's advertising SDK: a house-ad network inside the game. It serves the game's own
// promotions, drawn with the game's UI; nothing is requested from or reported to anyone, the
// request's keywords and the consent flags stay here. Loads and initialisation take a little
// real time and answer, like every event, from the network's own thread; how often they fill
// or fail is configurable (HouseAdConfig, --ads).
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/services/AdSdk.h"
#include "platform/ads/HouseAdConfig.h"

namespace platform {

struct HouseAdShared;

class HouseAdNetwork : public engine::AdSdk {
  public:
    explicit HouseAdNetwork(HouseAdConfig config);
    ~HouseAdNetwork() override;

    void initialize(std::function<void()> onComplete) override;
    void setMediationConsent(const std::string& key, bool value) override;
    void loadInterstitial(const std::string& unitId, const engine::AdRequest& request,
                          LoadCallback done) override;
    void loadRewardedInterstitial(const std::string& unitId, const engine::AdRequest& request,
                                  LoadCallback done) override;
    void loadAppOpen(const std::string& unitId, engine::ScreenOrientation orientation,
                     const engine::AdRequest& request, LoadCallback done) override;
    std::shared_ptr<engine::BannerView> createBanner(const std::string& unitId, engine::AdSize size,
                                                     engine::AdPosition position) override;

    const HouseAdConfig& config() const;
    // The consent flag last set under `key` (false when never set).
    bool mediationConsent(const std::string& key) const;
    // Waits (real time) until every load and event posted so far has been delivered; false on
    // timeout. Tests and bots use it between frames.
    bool waitUntilIdle(double seconds) const;

  private:
    void load(engine::AdFormat format, bool staticCreative, LoadCallback done);

    std::shared_ptr<HouseAdShared> shared_;
    mutable std::mutex consentMutex_;
    std::map<std::string, bool> consent_;
};

} // namespace platform
