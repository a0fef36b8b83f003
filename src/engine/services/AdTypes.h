#pragma once
// Plain values the advertising SDK and its callers exchange: formats, sizes, places on the
// screen, errors, paid values and rewards.
#include <cstdint>
#include <string>

namespace engine {

enum class AdFormat { Banner, Interstitial, RewardedInterstitial, AppOpen };

// Sizes in the 1280x720 reference space of the UI, scaled with it.
struct AdSize {
    int width = 0;
    int height = 0;
    static AdSize banner() { return {320, 50}; }
    static AdSize mediumRectangle() { return {300, 250}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait };

struct AdError {
    std::string message;
};

// What an impression earned the publisher.
struct AdValue {
    std::string currencyCode;
    int64_t value = 0; // micros of the currency
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

} // namespace engine
