/*
 * Builds the fixed list of four promotions, each a headline, a line of text and a card colour, in
 * a new vector that belongs to the caller.
 */
#include "platform/ads/HousePromotions.h"

namespace platform {

std::vector<HousePromotion> housePromotions() {
    using engine::Color;
    return {
        {"RACE MODE", "Beat the rival pilots to the finish gate", Color(0.85f, 0.35f, 0.2f)},
        {"RESCUE MODE", "Water bombers wanted: put out the fires", Color(0.2f, 0.55f, 0.75f)},
        {"NEW IN THE GARAGE", "Nine aircraft, from the biplane to the jet", Color(0.35f, 0.6f, 0.3f)},
        {"THE NEXT LEVEL", "Your next career flight is ready for take-off", Color(0.55f, 0.35f, 0.7f)},
    };
}

} // namespace platform
