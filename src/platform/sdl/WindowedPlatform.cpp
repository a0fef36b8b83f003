#include "platform/sdl/WindowedPlatform.h"

#include <utility>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSystem.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/DesktopControls.h"
#include "platform/sdl/GamepadSet.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlTiltSensor.h"

namespace platform {

using engine::Log;

struct WindowedPlatform::Parts {
    std::unique_ptr<SdlEventPump> events;
    DesktopControls controls;
    SdlAudioOutput audio;
    SdlTiltSensor tilt;
    SdlDevice* device = nullptr; // owned by Device once installed
};

WindowedPlatform::WindowedPlatform(WindowedOptions o)
    : opt_(std::move(o)), pads_(std::make_unique<GamepadSet>()), parts_(std::make_unique<Parts>()) {}

WindowedPlatform::~WindowedPlatform() {
    close();
}

const char* WindowedPlatform::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "none";
}

const engine::RenderStats& WindowedPlatform::stats() const {
    static const engine::RenderStats none;
    return renderer_ ? renderer_->stats() : none;
}

bool WindowedPlatform::open(engine::Runtime& rt) {
    close();
    // Pads keep working when the window is not focused (no window manager, a second screen).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
        Log::error(Log::cat("window: SDL could not start its video part: ", SDL_GetError()));
        SDL_Quit();
        return false;
    }
    sdlStarted_ = true;
    WindowOptions wo = opt_.window;
    if (opt_.uncapped) wo.vsync = false;
    vsync_ = wo.vsync;
    if (!window_.open(wo)) {
        close();
        return false;
    }
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->init()) {
        close();
        return false;
    }
    rt_ = &rt;
    pads_->openAll();
    parts_->tilt.open();
    parts_->events = std::make_unique<SdlEventPump>(rt, window_, *pads_);
    auto dev = std::make_unique<SdlDevice>(&window_, pads_.get(), opt_.probeNetwork);
    parts_->device = dev.get();
    engine::Device::install(std::move(dev));
    if (opt_.audio) parts_->audio.open(rt.subsystem<engine::AudioMixer>());
    parts_->events->syncScreenSize();
    auto& rs = rt.subsystem<engine::RenderSystem>();
    rs.setBackend(renderer_.get());
    rt.setRendering(true);
    presented_ = 0;
    frameMs_.clear();
    scaleSum_ = 0;
    dynamic_ = engine::DynamicResolution{};
    engine::RenderQuality::setDynamicScale(opt_.dynamicResolution ? dynamic_.scale() : opt_.fixedScale);
    return true;
}

double WindowedPlatform::clock() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

void WindowedPlatform::close() {
    if (rt_) {
        if (presented_ > 0) {
            double total = clock() - clockStart_;
            double fps = total > 0 ? double(presented_) / total : 0;
            Log::info(Log::cat("window: ", presented_, " frames at ", int(fps + 0.5), " fps; last frame ",
                               stats().triangles, " triangles in ", stats().drawCalls, " draws"));
            logFrameTimes();
        }
        engine::RenderQuality::setDynamicScale(1.0f);
        parts_->audio.close();
        parts_->controls.release();
        if (auto* rs = rt_->findSubsystem<engine::RenderSystem>()) rs->setBackend(nullptr);
        rt_->setRendering(false);
        engine::Device::install(nullptr); // the SDL device points at the window and pads
        parts_->device = nullptr;
        parts_->events.reset();
        rt_ = nullptr;
    }
    parts_->tilt.close();
    pads_->closeAll();
    renderer_.reset(); // needs the GL context
    window_.close();
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

void WindowedPlatform::pollEvents() {
    if (!rt_) return;
    // The clocks start with the first frame, not with open(): loading the first scene between
    // the two is not a frame.
    if (presented_ == 0) clockStart_ = lastFrame_ = deadline_ = clock();
    parts_->events->pump();
    parts_->tilt.update();
    parts_->controls.update(pads_->state(), parts_->tilt.present());
}

void WindowedPlatform::renderTargetSize(int& width, int& height) const {
    width = height = 0;
    if (!rt_ || parts_->events->minimised()) return;
    window_.drawableSize(width, height);
}

void WindowedPlatform::step(double dt) {
    if (rt_) engine::runOneFrame(*rt_, *this, dt);
}

Picture WindowedPlatform::capture() {
    int w = 0, h = 0;
    window_.drawableSize(w, h);
    return GlScreenshot::capture(w, h);
}

void WindowedPlatform::present() {
    if (!rt_) return;
    ++presented_;
    if (opt_.frames >= 0 && presented_ == opt_.frames && !opt_.screenshotPath.empty())
        screenshotWritten_ = GlScreenshot::writePng(opt_.screenshotPath, capture());
    if (!shotPath_.empty()) {
        const bool ok = GlScreenshot::writePng(shotPath_, capture());
        if (!ok) Log::warning(Log::cat("window: could not write the screenshot ", shotPath_));
        shotPath_.clear();
        if (auto done = std::exchange(shotDone_, nullptr)) done(ok);
    }
    const double before = clock();
    window_.swap();
    swapSeconds_ = clock() - before;
}

void WindowedPlatform::takeScreenshot(std::string path, std::function<void(bool)> done) {
    shotPath_ = std::move(path);
    shotDone_ = std::move(done);
}

int WindowedPlatform::exitStatus() const {
    const bool shotOk = opt_.screenshotPath.empty() || screenshotWritten_;
    return shotOk ? 0 : 1;
}

double WindowedPlatform::waitForNextFrame() {
    if (!rt_) return 0;
    if (parts_->events->minimised()) SDL_Delay(50);
    // Real-time pacing to the device's target rate (60 when the platform's own pace is asked
    // for; vsync may already hold us there). The deadline runs on its own clock, so a sleep
    // that overran is made up by the next frame instead of lowering the rate.
    const int target = engine::Device::current().targetFrameRate();
    const double period = 1.0 / double(target > 0 ? target : 60);
    // With vsync the swap waits for the screen, which is not work; without it (software GL
    // under a virtual display) the swap is where the picture is finished, which is.
    const double busy = clock() - lastFrame_ - (vsync_ ? swapSeconds_ : 0.0);
    if (!opt_.uncapped) {
        deadline_ += period;
        double t = clock();
        if (t > deadline_ + period)
            deadline_ = t; // far behind: start again from now
        else if (deadline_ - t > 0.002)
            SDL_Delay(Uint32((deadline_ - t - 0.001) * 1000.0));
    }
    double t = clock();
    double dt = t - lastFrame_;
    lastFrame_ = t;
    if (presented_ > 0) frameMs_.push_back(float(dt * 1000.0));
    scaleSum_ += engine::RenderQuality::dynamicScale();
    // A loading screen's frames cost what they cost whatever the scale: they are left out.
    if (opt_.dynamicResolution && !(renderer_ && renderer_->worldHidden()))
        engine::RenderQuality::setDynamicScale(dynamic_.update(busy, period));
    return opt_.fixedStep ? 1.0 / 60.0 : dt;
}

void WindowedPlatform::logFrameTimes() const {
    // The first half second is shader builds and first uploads, not the running game; a
    // fixed-step run (a measurement) also leaves out its first five game seconds, which a
    // level spends on its loading screen.
    const size_t first = opt_.fixedStep ? 300 : 30;
    const size_t skip = std::min(first, frameMs_.size() / 2);
    std::vector<float> ms(frameMs_.begin() + long(skip), frameMs_.end());
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (float m : ms)
        sum += double(m);
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    char line[240];
    std::snprintf(
        line, sizeof line,
        "window: frame time p50 %.1f p95 %.1f p99 %.1f max %.1f mean %.2f ms; render scale %.2f (mean %.2f)",
        double(at(0.5)), double(at(0.95)), double(at(0.99)), double(ms.back()), sum / double(ms.size()),
        double(engine::RenderQuality::dynamicScale()), presented_ > 0 ? scaleSum_ / double(presented_) : 1.0);
    Log::info(line);
}

long long WindowedPlatform::run() {
    if (!rt_) return 0;
    const double start = clock();
    long long frames = engine::runFrames(*rt_, *this, opt_.frames);
    double total = clock() - start;
    fps_ = total > 0 ? double(frames) / total : 0;
    return frames;
}

} // namespace platform
