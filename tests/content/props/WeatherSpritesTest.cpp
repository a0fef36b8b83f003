// A cloud puff is drawn cut down to the part of its picture it fills: the cut must leave none of
// the puff outside, or the clouds would show hard edges.
#include <gtest/gtest.h>

#include "content/props/WeatherSprites.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace content {

TEST(WeatherSpritesTest, PuffLiesWhollyInsideTheDrawnPart) {
    const auto& tex = WeatherSprites::cloudPuff()->mainTexture();
    ASSERT_TRUE(tex);
    const int w = tex->width, h = tex->height;
    int outside = 0, inside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            const bool in = u >= WeatherSprites::kPuffLeft && u <= WeatherSprites::kPuffRight &&
                            v >= WeatherSprites::kPuffBottom && v <= WeatherSprites::kPuffTop;
            const float a = tex->getPixel(x, y).a;
            if (!in && a >= 1.0f / 255.0f) ++outside;
            if (in && a > 0.5f) ++inside;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, w * h / 4); // and the puff is there to be drawn
}

} // namespace content
