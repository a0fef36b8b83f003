#pragma once
// The desktop backend: a real window drawn by the GL renderer, sound, keyboard, mouse, touch
// and gamepads, the real Device, frames paced in real time. open() then run(), or step(),
// capture() and present() one frame at a time (render tests).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/render/DynamicResolution.h"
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
    bool fixedStep = false;     // every frame advances 1/60 s of game time, however long it took
    // The 3D picture's scale follows the frame time so the target rate holds (see
    // DynamicResolution); off, it stays at fixedScale.
    bool dynamicResolution = false;
    float fixedScale = 1.0f;
    bool audio = true;
    bool probeNetwork = true;
};

class WindowedPlatform : public engine::Backend {
  public:
    explicit WindowedPlatform(WindowedOptions o = {});
    ~WindowedPlatform();
    WindowedPlatform(const WindowedPlatform&) = delete;
    WindowedPlatform& operator=(const WindowedPlatform&) = delete;

    // Starts SDL, opens the window and GL, sound and pads, installs the SDL Device and the
    // renderer. False (logged) when no window can be made.
    bool open(engine::Runtime& rt) override;
    // Logs the frame rate of the run, then closes everything open() opened.
    void close() override;
    // SDL's events, the pads and the tilt sensor into Input.
    void pollEvents() override;
    // Real-time pacing to the device's target rate.
    double waitForNextFrame() override;
    void renderTargetSize(int& width, int& height) const override;
    // Swaps the frame to the screen; the last of `frames` is saved first when a screenshot
    // path is given.
    void present() override;
    void takeScreenshot(std::string path, std::function<void(bool)> done) override;
    // 1 when the screenshot asked for could not be written.
    int exitStatus() const override;

    // Frames until quit or the frame count; returns the number run.
    long long run();
    // One frame drawn into the back buffer: events, controls, runtime frame.
    void step(double dt);
    Picture capture();

    bool isOpen() const { return rt_ != nullptr; }
    GlRenderer& renderer() { return *renderer_; }
    SdlWindow& window() { return window_; }
    GamepadSet& pads() { return *pads_; }
    const engine::RenderStats& stats() const;
    // Mean frames per second of the last run().
    double framesPerSecond() const { return fps_; }
    const char* videoDriver() const;

  private:
    void logFrameTimes() const;
    static double clock();
    struct Parts;
    WindowedOptions opt_;
    engine::Runtime* rt_ = nullptr;
    SdlWindow window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<GamepadSet> pads_;
    std::unique_ptr<Parts> parts_;
    double fps_ = 0;
    // The whole time of each frame (present to present) and its busy part (before any sleep).
    std::vector<float> frameMs_;
    engine::DynamicResolution dynamic_;
    double scaleSum_ = 0;
    double swapSeconds_ = 0;
    bool vsync_ = false;
    double clockStart_ = 0, lastFrame_ = 0, deadline_ = 0;
    long long presented_ = 0;
    bool sdlStarted_ = false;
    bool screenshotWritten_ = false;
    std::string shotPath_; // asked for by takeScreenshot, written at the next present
    std::function<void(bool)> shotDone_;
};

} // namespace platform
