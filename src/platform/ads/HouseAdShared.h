#pragma once
// What the house-ad network and its ads share: the configuration, the worker thread, the dice
// and the runtime to send main-thread work to. Ads hold it weakly and look at it on the main
// thread only; the network stops the worker before it lets go of it, so a worker task may use
// the runtime pointer it was given.
#include <random>

#include "engine/core/Runtime.h"
#include "platform/ads/AdWorker.h"
#include "platform/ads/HouseAdConfig.h"
#include "platform/ads/HousePromotions.h"

namespace platform {

struct HouseAdShared {
    HouseAdShared(HouseAdConfig c, engine::Runtime& r) : config(std::move(c)), rt(&r), rng(config.seed) {
        if (config.promotions.empty()) config.promotions = housePromotions();
    }

    HouseAdConfig config;
    engine::Runtime* rt;
    AdWorker worker;
    std::mt19937 rng; // main thread only
    size_t nextPromotion = 0;

    double roll() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }
    double latency() {
        if (config.maxLatency <= config.minLatency) return config.minLatency;
        return std::uniform_real_distribution<double>(config.minLatency, config.maxLatency)(rng);
    }
    HousePromotion nextCreative() { return config.promotions[nextPromotion++ % config.promotions.size()]; }
};

} // namespace platform
