// The frame counter's arithmetic and the F5 full-screen switch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/input/Input.h"
#include "game/startup/FpsDisplay.h"
#include "game/startup/FullScreenOption.h"

using namespace engine;

TEST(FpsDisplayTest, CountsFramesOverTheIntervalAndSitsInTheBottomTenth) {
    Runtime rt;
    FpsDisplay& f = GameObject::create("Fps").addComponent<FpsDisplay>();
    // Frames of 1/16 s: after three 0.1875 s have passed (not yet 0.2), after four 0.25 s.
    rt.advanceFrames(3, 0.0625);
    // 0.0625 is exact in binary, so these sums and the division by 0.25 s carry no rounding error.
    EXPECT_EQ(f.fps, 0);
    EXPECT_EQ(f.flameCnt, 3);
    rt.advanceFrames(1, 0.0625);
    EXPECT_EQ(f.fps, 16); // 4 frames / 0.25 s
    EXPECT_EQ(f.flameCnt, 0);
    // The next interval counts from the moment of this update, 0.25 s, and not from a multiple of
    // 0.2 s.
    EXPECT_FLOAT_EQ(f.startTime, 0.25f);
    // Six of these frames already come to about 0.2 s, so rounding may decide which frame updates
    // the figure. The rate is 30 either way, since 6 / 0.2 is also 30.
    rt.advanceFrames(7, 1.0 / 30.0); // 0.2333 s: 7 / 0.2333 = 30
    EXPECT_EQ(f.fps, 30);
    EXPECT_EQ(f.label(), "FPS:30");

    struct Case {
        int w, h;
        FpsDisplay::Band band;
    };
    // A tenth of the height is cut to a whole number: 768 gives 76, and the band starts at 768 -
    // 76 = 692. At height 9 the tenth is 0, which leaves an empty band at the bottom edge.
    for (const Case& c : std::vector<Case>{{1280, 720, {0, 648, 1280, 72, 72}},
                                           {1366, 768, {0, 692, 1366, 76, 76}},
                                           {800, 9, {0, 9, 800, 0, 0}}})
        EXPECT_EQ(FpsDisplay::band(c.w, c.h), c.band) << c.w << "x" << c.h;
}

TEST(FullScreenOptionTest, F5TogglesBetweenFullScreenAndA1280x720Window) {
    Runtime rt;
    FakeDevice& d = FakeDevice::install();
    d.setCurrentResolution({2560, 1440, 60});
    GameObject::create("FS").addComponent<FullScreenOption>();
    rt.advanceFrames(2);
    EXPECT_TRUE(d.resolutionRequests().empty()); // nothing without the key

    Input::setKey(KeyCode::F5, true);
    rt.advanceFrames(1);
    rt.advanceFrames(1); // held: no second switch
    Input::setKey(KeyCode::F5, false);
    rt.advanceFrames(1);
    ASSERT_EQ(d.resolutionRequests().size(), 1u);
    // Full screen takes the display's current resolution, as set on the fake device above.
    EXPECT_EQ(d.resolutionRequests()[0], (FakeDevice::ResolutionRequest{2560, 1440, true}));

    // The key was released for a frame first, so this counts as a new press.
    Input::setKey(KeyCode::F5, true);
    rt.advanceFrames(1);
    Input::setKey(KeyCode::F5, false);
    rt.advanceFrames(1);
    ASSERT_EQ(d.resolutionRequests().size(), 2u);
    EXPECT_EQ(d.resolutionRequests()[1], (FakeDevice::ResolutionRequest{1280, 720, false}));
}
