/*
 * Checks which requests a QualityScript sends to the device for a given memory and screen size.
 * Each row sets both on a fresh fake device, adds the component, advances one frame and compares
 * the whole request log, so an extra request or a changed order fails as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "game/startup/QualityScript.h"

using namespace engine;

TEST(QualityScriptTest, MemoryPicksFrameRateRenderingSizeAndQuality) {
    struct Case {
        int memoryMB;
        int screenW, screenH;
        std::vector<std::string> requests;
    };
    // The rows sit on both sides of each limit. Up to 3100 MB the screen is divided by 1.5, so
    // 1920x1080 becomes 1280x720; from 3101 to 5100 MB it is divided by 1.25, giving 1536x864.
    // Above that the resolution is left alone and the frame rate rises to 60. Zero or negative
    // memory sends no request at all.
    const std::vector<Case> cases = {
        {1, 1920, 1080, {"setTargetFrameRate 30", "setResolution 1280x720 fullscreen", "setQualityLevel 0"}},
        {3100,
         1920,
         1080,
         {"setTargetFrameRate 30", "setResolution 1280x720 fullscreen", "setQualityLevel 0"}},
        {3101,
         1920,
         1080,
         {"setTargetFrameRate 30", "setResolution 1536x864 fullscreen", "setQualityLevel 1"}},
        {5100,
         1920,
         1080,
         {"setTargetFrameRate 30", "setResolution 1536x864 fullscreen", "setQualityLevel 1"}},
        {5101, 1920, 1080, {"setTargetFrameRate 60", "setQualityLevel 2"}},
        {3072,
         2400,
         1080,
         {"setTargetFrameRate 30", "setResolution 1600x720 fullscreen", "setQualityLevel 0"}},
        // Rounded down: 1366 / 1.25 = 1092.8, 767 / 1.5 = 511.33.
        {4096,
         1366,
         768,
         {"setTargetFrameRate 30", "setResolution 1092x614 fullscreen", "setQualityLevel 1"}},
        {2048, 1366, 767, {"setTargetFrameRate 30", "setResolution 910x511 fullscreen", "setQualityLevel 0"}},
        {0, 1920, 1080, {}},
        {-1, 1920, 1080, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.memoryMB << " MB " << c.screenW << "x" << c.screenH);
        Runtime rt;
        FakeDevice& d = FakeDevice::install();
        d.setSystemMemorySize(c.memoryMB);
        d.setScreenSize(c.screenW, c.screenH);
        GameObject::create("Quality").addComponent<QualityScript>();
        rt.advanceFrames(1);
        EXPECT_EQ(d.requestLog(), c.requests);
    }
}
