#pragma once
// A house banner: a card drawn by the game at its place on the screen (the top centre, or the
// bottom-left corner for the rectangle), in a canvas of its own that survives scene loads. Like
// a phone SDK's banner it shows as soon as it has loaded unless it was hidden; callers hide and
// show it explicitly (the first menu start counts on the banner showing by itself).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/BannerView.h"
#include "platform/ads/HouseAdConfig.h"

namespace platform {

struct HouseAdShared;

class HouseBannerView : public engine::BannerView, public std::enable_shared_from_this<HouseBannerView> {
  public:
    static constexpr int kSortingOrder = 900;

    // Main thread: builds the (hidden) card at once.
    static std::shared_ptr<HouseBannerView> make(std::string unitId, engine::AdSize size,
                                                 engine::AdPosition position,
                                                 std::weak_ptr<HouseAdShared> shared);
    HouseBannerView(std::string unitId, engine::AdSize size, engine::AdPosition position,
                    std::weak_ptr<HouseAdShared> shared);
    // May run on the network's thread (a task held the last reference): it only posts.
    ~HouseBannerView() override;

    void load(const engine::AdRequest& request) override;
    void show() override;
    void hide() override;
    void destroy() override;

    // Main thread; for tests and pictures.
    bool loaded() const { return loaded_; }
    bool visible() const;
    engine::GameObject* root() const { return root_.get(); }
    const std::string& unitId() const { return unitId_; }

  private:
    void build(const HousePromotion& p);
    void apply();
    void onLoaded(); // main thread

    std::string unitId_;
    std::weak_ptr<HouseAdShared> shared_;
    engine::Ref<engine::GameObject> root_;
    bool loaded_ = false;
    bool wanted_ = true; // shown once loaded until hide()
    bool destroyed_ = false;
    bool impressed_ = false;
    int loadSerial_ = 0;
};

} // namespace platform
