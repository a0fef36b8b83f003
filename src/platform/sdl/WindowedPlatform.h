#pragma once
// The desktop backend: a real window drawn by the GL renderer, sound, keyboard, mouse, touch
// and gamepads, the real Device, frames paced in real time. open() then run(), or step(),
// capture() and present() one frame at a time (render tests).
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "platform/gl/GlScreenshot.h"
#include "platform/sdl/SdlWindow.h"

namespace engine {
class Runtime;
}

namespace platform {

class GlRenderer;
class GamepadSet;
class DesktopControls;

struct WindowedOptions {
    WindowOptions window;
    long long frames = -1;      // stop after this many frames (-1: until quit)
    std::string screenshotPath; // written from the last frame when frames is given
    bool uncapped = false;      // no pacing, no vsync (benchmarks)
    bool audio = true;
    bool probeNetwork = true;
};

class WindowedPlatform {
  public:
    explicit WindowedPlatform(WindowedOptions o = {});
    ~WindowedPlatform();
    WindowedPlatform(const WindowedPlatform&) = delete;
    WindowedPlatform& operator=(const WindowedPlatform&) = delete;

    // Starts SDL, opens the window and GL, sound and pads, installs the SDL Device and the
    // renderer. False (logged) when no window can be made.
    bool open(engine::Runtime& rt);
    // Frames until quit or the frame count; returns the number run.
    long long run();
    // The program's windowed branch in two halves: open before the first scene loads (null,
    // logged, when no window can be made), then run and report; the exit status (1 when the
    // screenshot could not be written).
    static std::unique_ptr<WindowedPlatform> openProgram(engine::Runtime& rt, const WindowedOptions& o);
    int runProgram();
    // One frame drawn into the back buffer: events, controls, runtime frame.
    void step(double dt);
    Picture capture();
    void present();
    void close();

    bool isOpen() const { return rt_ != nullptr; }
    GlRenderer& renderer() { return *renderer_; }
    SdlWindow& window() { return window_; }
    GamepadSet& pads() { return *pads_; }
    const engine::RenderStats& stats() const;
    // Mean frames per second of the last run().
    double framesPerSecond() const { return fps_; }
    const char* videoDriver() const;

  private:
    struct Parts;
    WindowedOptions opt_;
    engine::Runtime* rt_ = nullptr;
    SdlWindow window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<GamepadSet> pads_;
    std::unique_ptr<Parts> parts_;
    double fps_ = 0;
    bool sdlStarted_ = false;
    bool screenshotWritten_ = false;
};

} // namespace platform
