#include <gtest/gtest.h>

#include <cstdint>

#include "content/aircraft/AircraftAssets.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

// Every aircraft's paint schemes and decals: their names, sizes, wrapping and pixels, however and
// whenever they are drawn, are the pictures they always were (taken when they were drawn at
// once, as each aircraft was first flown).
TEST(LiveryPictures, AreThePicturesTheyAlwaysWere) {
    uint64_t h = 0xCBF29CE484222325ull;
    auto add = [&](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 0x100000001B3ull;
    };
    for (int aircraft = 1; aircraft <= 9; ++aircraft)
        for (const auto* set : {&AircraftAssets::paintSchemes(aircraft), &AircraftAssets::decalTextures(aircraft)})
            for (const std::shared_ptr<engine::Texture>& t : *set) {
                ASSERT_TRUE(t->valid()) << t->name;
                add(t->name.data(), t->name.size());
                const int facts[] = {t->width, t->height, static_cast<int>(t->wrap), static_cast<int>(t->filter)};
                add(facts, sizeof facts);
                add(t->rgba.data(), t->rgba.size());
            }
    EXPECT_EQ(h, 0xa092d4e5a0ac3cd5ull) << std::hex << h;
}

} // namespace
} // namespace content
