/*
 * Each table row sets up a fake device memory size, a stored mode and a stored level, then runs
 * one frame and reads back the camera's far clip plane. The settings go in before that frame,
 * because the script picks the distance when it first runs.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "game/cameras/CameraFarScript.h"

using namespace engine;

TEST(CameraFarScriptTest, FarClipByMemoryModeAndLevel) {
    struct Case {
        int mode;
        int level;
        int memoryMB;
        float far;
    };
    // The memory bound is inclusive: at level 25 of mode 1, 1024 MB still gives 1500 while 1025 MB
    // gives 3000.
    const Case cases[] = {
        {0, 3, 4096, 3000},  {0, 3, 1024, 3000}, // career ignores memory
        {7, 0, 512, 3000},                       // an unknown mode counts as career
        {1, 26, 1024, 3000}, {1, 28, 512, 3000},  {1, 27, 1024, 6000}, {1, 29, 4096, 6000},
        {1, 25, 1024, 1500}, {1, 25, 1025, 3000}, {1, 33, 512, 1500},  {2, 37, 512, 4000},
        {2, 46, 4096, 4000}, {2, 36, 1024, 1500}, {2, 0, 2048, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " level " << c.level << " memory " << c.memoryMB);
        Runtime rt;
        FakeDevice::install().setSystemMemorySize(c.memoryMB);
        Prefs::setInt("modedb", c.mode);
        // Mode 2 keeps its level under its own key; the career rows also write RWhichLevel, though
        // the level does not affect their result.
        Prefs::setInt(c.mode == 2 ? "RescueLevels" : "RWhichLevel", c.level);
        auto& go = GameObject::create("Cam");
        auto& cam = go.addComponent<Camera>();
        auto& far = go.addComponent<CameraFarScript>();
        rt.runFrame(0.02);
        EXPECT_FLOAT_EQ(cam.farClipPlane(), c.far);
        // SetMaxFar is compared for the longer distances alone, so the 1500 rows say nothing about
        // its value.
        if (c.far > 1500) {
            EXPECT_FLOAT_EQ(far.SetMaxFar, c.far);
        }
    }
}
