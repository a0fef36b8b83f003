/*
 * Stands in for a machine by answering requests in memory. An apply hook counts or lists the
 * request where a counter or typed list exists, updates the fact it would change, and adds a line
 * to one log that keeps the order across kinds.
 */
#include "engine/device/FakeDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

FakeDevice& FakeDevice::install() {
    auto fake = std::make_unique<FakeDevice>();
    // Taken before the move, since `fake` is null afterwards while the object stays at its
    // address.
    FakeDevice& ref = *fake;
    // The replaced device is handed back and dropped here, which destroys it, so references to it
    // must not be used again.
    Device::install(std::move(fake));
    return ref;
}

// Empties the records only; facts changed by earlier requests, such as the screen size, stay
// changed.
void FakeDevice::clearRequests() {
    resolutions_.clear();
    urls_.clear();
    qualityLevels_.clear();
    frameRates_.clear();
    vibrations_ = 0;
    quits_ = 0;
    log_.clear();
}

void FakeDevice::applyResolution(int width, int height, bool fullScreen) {
    resolutions_.push_back({width, height, fullScreen});
    screenWidth_ = width;
    screenHeight_ = height;
    fullScreen_ = fullScreen;
    log_.push_back(Log::cat("setResolution ", width, "x", height, fullScreen ? " fullscreen" : " windowed"));
}

void FakeDevice::applyFullScreen(bool fullScreen) {
    fullScreen_ = fullScreen;
    log_.push_back(fullScreen ? "setFullScreen on" : "setFullScreen off");
}

void FakeDevice::applyTargetFrameRate(int framesPerSecond) {
    frameRates_.push_back(framesPerSecond);
    targetFrameRate_ = framesPerSecond;
    log_.push_back(Log::cat("setTargetFrameRate ", framesPerSecond));
}

void FakeDevice::applyQualityLevel(int level) {
    qualityLevels_.push_back(level);
    qualityLevel_ = level;
    log_.push_back(Log::cat("setQualityLevel ", level));
}

void FakeDevice::applyVibrate() {
    ++vibrations_;
    log_.push_back("vibrate");
}

bool FakeDevice::applyOpenURL(const std::string& url) {
    urls_.push_back(url);
    log_.push_back("openURL " + url);
    // The URL is recorded even when the test has asked for failure.
    return openURLSucceeds_;
}

void FakeDevice::applySleepTimeout(int timeout) {
    sleepTimeout_ = timeout;
    log_.push_back(Log::cat("setSleepTimeout ", timeout));
}

void FakeDevice::applyQuit() {
    ++quits_;
    log_.push_back("quit");
    if (Runtime::exists()) Runtime::current().requestQuit();
}

} // namespace engine
