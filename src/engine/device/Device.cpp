/*
 * Checks device requests before they reach the installed device. Callers get the device from
 * current(), and each public setter passes its values on to the matching apply function. Bad
 * values are logged and then either dropped or replaced, so the apply functions need not repeat
 * these checks.
 */
#include "engine/device/Device.h"

#include "engine/core/Log.h"
#include "engine/device/FakeDevice.h"

namespace engine {

namespace {
std::unique_ptr<Device>& installed() {
    static std::unique_ptr<Device> device;
    return device;
}
} // namespace

Device& Device::current() {
    auto& d = installed();
    // A fake device is made on first use, so code runs without an install() call.
    if (!d) d = std::make_unique<FakeDevice>();
    return *d;
}

std::unique_ptr<Device> Device::install(std::unique_ptr<Device> device) {
    // Moved out first, because assigning over it would destroy the old device. The result is null
    // if none was there.
    std::unique_ptr<Device> previous = std::move(installed());
    installed() = std::move(device);
    return previous;
}

void Device::setResolution(int width, int height, bool fullScreen) {
    // Dropped whole, since there is no sensible size to put in its place.
    if (width <= 0 || height <= 0) {
        Log::warning(Log::cat("Device: ignored resolution ", width, "x", height, " (must be positive)"));
        return;
    }
    applyResolution(width, height, fullScreen);
}

void Device::setFullScreen(bool fullScreen) {
    applyFullScreen(fullScreen);
}

void Device::setTargetFrameRate(int framesPerSecond) {
    // The default is let through by name, whatever its sign.
    if (framesPerSecond <= 0 && framesPerSecond != kDefaultFrameRate) {
        Log::warning(
            Log::cat("Device: target frame rate ", framesPerSecond, " is not a rate; using the default"));
        framesPerSecond = kDefaultFrameRate;
    }
    applyTargetFrameRate(framesPerSecond);
}

void Device::setQualityLevel(int level) {
    if (level < 0 || level >= kQualityLevelCount) {
        // The nearest valid level is used: -1 becomes 0, and too high a level becomes the last
        // one.
        int clamped = level < 0 ? 0 : kQualityLevelCount - 1;
        Log::warning(Log::cat("Device: quality level ", level, " out of range; using ", clamped));
        level = clamped;
    }
    applyQualityLevel(level);
}

void Device::vibrate() {
    applyVibrate();
}

bool Device::openURL(std::string_view url) {
    if (url.empty()) {
        Log::warning("Device: asked to open an empty web address");
        return false;
    }
    return applyOpenURL(std::string(url));
}

void Device::setSleepTimeout(int timeout) {
    if (timeout < 0 && timeout != kNeverSleep && timeout != kSystemSetting) {
        Log::warning(Log::cat("Device: sleep timeout ", timeout, " is not valid; using the system setting"));
        timeout = kSystemSetting;
    }
    applySleepTimeout(timeout);
}

void Device::quit() {
    applyQuit();
}

} // namespace engine
