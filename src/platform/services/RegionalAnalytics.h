#pragma once
// The analytics service of the desktop: it sends nothing anywhere, and reports the consents the
// player's region asks for ("gdpr", "pipl"), so the start-up follows the same path as on a phone.
#include <string>

#include "engine/services/AnalyticsService.h"

namespace platform {

class RegionalAnalytics : public engine::AnalyticsService {
  public:
    explicit RegionalAnalytics(std::string region) : region_(std::move(region)) {}
    void initialize(InitCallback done) override;
    void checkForRequiredConsents(ConsentsCallback done) override;

  private:
    std::string region_;
};

} // namespace platform
