#pragma once
// How the house-ad network behaves: how often a load fills, how long it takes, how often a
// load or a show fails, and how long a rewarded ad counts down. The program picks one of the
// named presets with --ads; tests set the numbers they need.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace platform {

// One promotion the network can show: the game's own modes, aircraft and levels.
struct HousePromotion {
    std::string headline;
    std::string body;
    engine::Color color;
};

struct HouseAdConfig {
    double fillRate = 1.0;      // share of loads that bring an ad (the rest: "no fill")
    double loadErrorRate = 0.0; // share of loads that fail with a network-style error
    double showErrorRate = 0.0; // share of shows that fail
    double minLatency = 0.3;    // seconds of real time a load or an initialisation takes
    double maxLatency = 0.8;
    float rewardSeconds = 5.0f;          // the rewarded ad's countdown
    float interstitialCloseAfter = 2.0f; // the full-screen interstitial's close button waits this long
    uint32_t seed = 20240611u;
    bool enabled = true; // false: every load fails ("--ads off")
    std::vector<HousePromotion> promotions;

    // "off", "always-fill" or "flaky"; nothing for any other text.
    static std::optional<HouseAdConfig> preset(std::string_view name);
    static constexpr const char* kPresetNames = "off, always-fill, flaky";
};

} // namespace platform
