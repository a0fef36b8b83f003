#pragma once
// For looking at the weather without flying a level that has it: once the landscape's own
// weather rules have run (they hide the clouds and rain outside their levels), switches its
// clouds and one rain curtain on.
#include "engine/core/Behaviour.h"

namespace content {

class LandscapeLifeWeatherPreview : public engine::Behaviour {
  public:
    static constexpr const char* kSceneSuffix = "-weather";

    void onUpdate() override;

  private:
    bool done_ = false;
};

} // namespace content
