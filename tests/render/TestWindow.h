#pragma once
// The window every render test draws into: its size, no sound, no network probe, and frames
// as fast as they come (the tests step time themselves).
#include "platform/sdl/WindowedPlatform.h"

namespace render_test {

inline platform::WindowedOptions testWindow(int width, int height) {
    platform::WindowedOptions o;
    o.window.width = width;
    o.window.height = height;
    o.audio = false;
    o.probeNetwork = false;
    o.uncapped = true;
    return o;
}

} // namespace render_test
