#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderQuality.h"
#include "platform/sdl/GamepadSet.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

using engine::Log;

SdlDevice::SdlDevice(SdlWindow* window, GamepadSet* pads, bool probeNetwork) : window_(window), pads_(pads) {
    // A new window starts at its own size and full quality, whatever an earlier one was asked for.
    engine::RenderQuality::reset();
    if (probeNetwork) probe_.start();
}

SdlDevice::~SdlDevice() {
    probe_.stop();
}

bool SdlDevice::waitForNetworkAnswer(int ms) const {
    for (int waited = 0; probe_.checks() == 0 && waited < ms; waited += 5)
        SDL_Delay(5);
    return probe_.checks() > 0;
}

int SdlDevice::systemMemorySize() const {
    return memoryOverride_ > 0 ? memoryOverride_ : SDL_GetSystemRAM();
}

std::string SdlDevice::preferredLocale() {
    std::string out;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        if (list[0].language) {
            out = list[0].language;
            if (list[0].country) out += std::string("_") + list[0].country;
        }
        SDL_free(list);
    }
    return out.empty() ? localeFromEnvironment() : out;
}

engine::SystemLanguage SdlDevice::systemLanguage() const {
    if (hasLanguageOverride_) return languageOverride_;
    std::string loc = preferredLocale();
    return loc.empty() ? engine::SystemLanguage::Unknown : engine::systemLanguageFromLocale(loc);
}

engine::Resolution SdlDevice::currentResolution() const {
    int display = window_ && window_->handle() ? SDL_GetWindowDisplayIndex(window_->handle()) : 0;
    SDL_DisplayMode m{};
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &m) != 0) return {};
    return {m.w, m.h, m.refresh_rate};
}

std::vector<engine::Resolution> SdlDevice::displayModes() const {
    std::vector<engine::Resolution> out;
    int display = window_ && window_->handle() ? SDL_GetWindowDisplayIndex(window_->handle()) : 0;
    if (display < 0) display = 0;
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        engine::Resolution r{m.w, m.h, m.refresh_rate};
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
    return out;
}

bool SdlDevice::fullScreen() const {
    return window_ && window_->fullScreen();
}

void SdlDevice::applyResolution(int width, int height, bool fs) {
    // The monitor's mode never changes: the size is the one the world is drawn at, scaled to
    // the window (full screen is the borderless desktop window), so a smaller size still costs
    // less on a slow machine. Asking for the display's own size (or more) draws at the window's.
    engine::RenderQuality::setRenderSize(width, height);
    if (!window_) return;
    if (fs != window_->fullScreen()) window_->setFullScreen(fs);
    if (!fs) window_->setSize(width, height); // a window is made that size (F5's 1280 x 720)
}

int SdlDevice::screenWidth() const {
    int w = 0, h = 0;
    if (window_) window_->drawableSize(w, h);
    int rw = w, rh = h;
    engine::RenderQuality::drawSize(w, h, rw, rh);
    return rw;
}

int SdlDevice::screenHeight() const {
    int w = 0, h = 0;
    if (window_) window_->drawableSize(w, h);
    int rw = w, rh = h;
    engine::RenderQuality::drawSize(w, h, rw, rh);
    return rh;
}

void SdlDevice::applyQualityLevel(int level) {
    quality_ = level;
    engine::RenderQuality::setLevel(level);
}

void SdlDevice::applyFullScreen(bool fs) {
    if (window_) window_->setFullScreen(fs);
}

void SdlDevice::applyVibrate() {
    ++vibrations_;
    // Phones buzz; on a desktop only a pad with motors can.
    if (pads_) pads_->rumble(0.75f, 400);
}

bool SdlDevice::applyOpenURL(const std::string& url) {
    if (!safeWebAddress(url)) {
        Log::warning(Log::cat("Device: not opening \"", url, "\": only https:// web addresses are opened"));
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::warning(Log::cat("Device: the system could not open ", url, ": ", SDL_GetError()));
        return false;
    }
    return true;
}

void SdlDevice::applySleepTimeout(int timeout) {
    sleepTimeout_ = timeout;
    if (timeout == kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlDevice::applyQuit() {
    if (engine::Runtime::exists()) engine::Runtime::current().requestQuit();
}

} // namespace platform
