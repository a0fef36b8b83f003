#pragma once
// What the garage asks for its aircraft. A career level pays 3500 coins and a new player
// starts with 500, so each price is reached after a few more levels (docs/economy.md).
#include <array>

namespace content {

struct MenuEconomy {
    // Aircraft 2..9 at elements 0..7.
    static constexpr std::array<int, 8> kPrices = {3000, 6000, 9000, 12000, 15000, 18000, 21000, 25000};
    // The arrows keep the fly button only for the trainer, which every player owns.
    static constexpr int kReqPlaneValue = 1;
};

} // namespace content
