#pragma once
// The machine the game runs on: what it is (memory, language, screen, network) and what the
// game asks of it (resolution, frame rate, quality, vibration, web pages, keeping the screen
// awake, quitting). The SDL backend installs the real one at start; until something is
// installed, and in tests, a FakeDevice answers.
//
// Requests are checked here once for every backend: a bad value gets a log line and either
// a safe fallback or no effect, so a backend's apply… hooks only ever see valid values.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/NetworkReachability.h"
#include "engine/device/Resolution.h"
#include "engine/device/SystemLanguage.h"

namespace engine {

class Device {
  public:
    virtual ~Device() = default;

    // The installed device, or a FakeDevice made on first use.
    static Device& current();
    // Makes `device` current and hands back the one it replaces (null if none was made yet).
    // Installing null puts a fresh FakeDevice in place on next use.
    static std::unique_ptr<Device> install(std::unique_ptr<Device> device);

    static constexpr int kQualityLevelCount = 3; // 0 low, 1 medium, 2 high
    static constexpr int kDefaultFrameRate = -1; // the platform's own pace
    static constexpr int kNeverSleep = -1;       // sleep timeouts
    static constexpr int kSystemSetting = -2;

    // Facts.
    virtual int systemMemorySize() const = 0; // MB
    virtual SystemLanguage systemLanguage() const = 0;
    virtual int screenWidth() const = 0; // the current rendering size in pixels
    virtual int screenHeight() const = 0;
    virtual Resolution currentResolution() const = 0; // the display's own mode
    virtual bool fullScreen() const = 0;
    virtual int targetFrameRate() const = 0;
    virtual int qualityLevel() const = 0;
    virtual NetworkReachability internetReachability() const = 0;
    virtual bool appStorePresent() const = 0; // an app store to send the player to for rating
    virtual int sleepTimeout() const = 0;     // kNeverSleep, kSystemSetting or seconds

    // Requests.
    void setResolution(int width, int height, bool fullScreen);
    void setFullScreen(bool fullScreen);
    // kDefaultFrameRate or a positive rate; anything else falls back to kDefaultFrameRate.
    void setTargetFrameRate(int framesPerSecond);
    // 0 .. kQualityLevelCount-1; out-of-range values are clamped.
    void setQualityLevel(int level);
    void vibrate();
    // True when the system took the request; that does not prove a page opened.
    bool openURL(std::string_view url);
    void setSleepTimeout(int timeout);
    void keepScreenOn(bool on) { setSleepTimeout(on ? kNeverSleep : kSystemSetting); }
    void quit();

  protected:
    virtual void applyResolution(int width, int height, bool fullScreen) = 0;
    virtual void applyFullScreen(bool fullScreen) = 0;
    virtual void applyTargetFrameRate(int framesPerSecond) = 0;
    virtual void applyQualityLevel(int level) = 0;
    virtual void applyVibrate() = 0;
    virtual bool applyOpenURL(const std::string& url) = 0;
    virtual void applySleepTimeout(int timeout) = 0;
    virtual void applyQuit() = 0;
};

} // namespace engine
