#pragma once
// What the house network advertises: the game's own modes, the aircraft in the garage and the
// next level.
#include <vector>

#include "platform/ads/HouseAdConfig.h"

namespace platform {

std::vector<HousePromotion> housePromotions();

} // namespace platform
