/*
 * Checks how quality levels, a chosen rendering size and a dynamic scale combine into the size a
 * frame is drawn at. The settings are static and outlast a test, so both tests end with a reset
 * that the next user of the class can start from. Each table row sets the values and then reads
 * the results back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderQuality.h"

using engine::RenderQuality;

TEST(RenderQualityTest, LevelsCutFarDetailAndParticlesAndTheRenderingSizeNeverExceedsTheWindow) {
    struct Level {
        int asked, level;
        float far, particles;
    };
    // Requests outside 0 to 2 are clamped to the nearest level: -3 acts as 0 and 9 as 2.
    for (const Level& c : std::vector<Level>{{0, 0, 0.55f, 0.34f},
                                             {1, 1, 0.8f, 0.67f},
                                             {2, 2, 1.0f, 1.0f},
                                             {-3, 0, 0.55f, 0.34f},
                                             {9, 2, 1.0f, 1.0f}}) {
        RenderQuality::setLevel(c.asked);
        EXPECT_EQ(RenderQuality::level(), c.level) << c.asked;
        EXPECT_FLOAT_EQ(RenderQuality::farClipScale(), c.far);
        EXPECT_FLOAT_EQ(RenderQuality::particleShare(), c.particles);
    }
    struct Size {
        int renderW, renderH, windowW, windowH, w, h;
    };
    // The last row is wider than the window but equally high, so a size that exceeds the window in
    // one direction alone also falls back to the window's.
    for (const Size& c : std::vector<Size>{{0, 0, 1920, 1080, 1920, 1080},       // not set: the window's
                                           {1600, 900, 1920, 1080, 1600, 900},   // smaller: drawn smaller
                                           {1920, 1080, 1920, 1080, 1920, 1080}, // the same
                                           {2560, 1440, 1280, 720, 1280, 720},   // larger: never scaled up
                                           {1600, 720, 1280, 720, 1280, 720}}) { // not smaller: the window
        RenderQuality::setRenderSize(c.renderW, c.renderH);
        int w = 0, h = 0;
        RenderQuality::drawSize(c.windowW, c.windowH, w, h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
    // After the reset the level is the highest one, and a width of 0 means that the window's size
    // is used.
    RenderQuality::reset();
    EXPECT_EQ(RenderQuality::level(), 2);
    EXPECT_EQ(RenderQuality::renderWidth(), 0);
}

TEST(RenderQualityTest, TheDynamicScaleShrinksTheRenderingSizeOrTheWindowsAndIsClamped) {
    struct Case {
        int renderW, renderH;
        float scale;
        int w, h;
    };
    // Both 1280 x 0.6 and 1024 x 0.75 give 768, so the scale applies to the chosen size where one
    // is set and to the window otherwise. The scale 0.01 is raised to 0.25, giving 320 by 180.
    for (const Case& c : std::vector<Case>{{0, 0, 0.6f, 768, 432},       // the window's size, scaled
                                           {1024, 576, 0.75f, 768, 432}, // the quality's size, scaled
                                           {0, 0, 1.7f, 1280, 720},      // never above 1
                                           {0, 0, 0.01f, 320, 180}}) {   // never below a quarter
        RenderQuality::setRenderSize(c.renderW, c.renderH);
        RenderQuality::setDynamicScale(c.scale);
        int w = 0, h = 0;
        RenderQuality::drawSize(1280, 720, w, h);
        EXPECT_EQ(w, c.w) << c.scale;
        EXPECT_EQ(h, c.h) << c.scale;
    }
    RenderQuality::reset();
    EXPECT_FLOAT_EQ(RenderQuality::dynamicScale(), 1.0f);
}
