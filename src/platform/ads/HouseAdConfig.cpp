/*
 * Turns a preset name into a full set of ad behaviour numbers, starting from the struct's
 * defaults.
 */
#include "platform/ads/HouseAdConfig.h"

namespace platform {

std::optional<HouseAdConfig> HouseAdConfig::preset(std::string_view name) {
    HouseAdConfig c;
    if (name == "always-fill") return c;
    if (name == "off") {
        c.enabled = false;
        c.fillRate = 0.0;
        return c;
    }
    // Errors are rolled before fills, so 0.8 * 0.6 = 48% of loads bring an ad.
    if (name == "flaky") {
        c.fillRate = 0.6;
        c.loadErrorRate = 0.2;
        c.showErrorRate = 0.1;
        c.minLatency = 0.5;
        c.maxLatency = 3.0;
        c.seed = 7u;
        return c;
    }
    return std::nullopt;
}

} // namespace platform
