// Full screen on and off again with F11, in a window smaller than the screen: the frames after
// it are drawn at the window's size again, not at the desktop's (which showed as a cropped
// picture until the window was next resized). On the virtual display no window manager answers,
// as on some desktops.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "TestWindow.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "platform/gl/GlScreenshot.h"
#include "platform/sdl/WindowedPlatform.h"

namespace {

constexpr int kW = 640, kH = 360;

void pressF11() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        e.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&e);
    }
}

TEST(FullScreenToggle, TwiceInASmallWindowDrawsAtTheWindowsSizeAgain) {
    engine::Runtime rt;
    const platform::WindowedOptions o = render_test::testWindow(kW, kH);
    platform::WindowedPlatform win(o);
    if (!win.open(rt)) GTEST_SKIP() << "no display could be made: skipped";
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            win.step(1.0 / 60.0);
            win.present();
            SDL_Delay(20); // the window system's answers arrive between frames
        }
    };
    frames(3);
    pressF11();
    frames(10);
    EXPECT_TRUE(win.window().fullScreen());
    pressF11();
    frames(10);
    EXPECT_FALSE(win.window().fullScreen());

    int w = 0, h = 0;
    win.window().drawableSize(w, h);
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    const auto& rs = rt.subsystem<engine::RenderSystem>();
    EXPECT_EQ(rs.targetWidth(), kW) << "the frame is drawn at the window's size";
    EXPECT_EQ(rs.targetHeight(), kH);
    EXPECT_EQ(engine::Input::screenWidth(), kW) << "presses are placed on the window's size";
    EXPECT_EQ(engine::Input::screenHeight(), kH);
    const platform::Picture shot = win.capture();
    EXPECT_EQ(shot.width, kW);
    EXPECT_EQ(shot.height, kH);
    win.close();
}

} // namespace
