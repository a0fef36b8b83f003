#pragma once
// The real machine behind Device: memory, preferred language, the window's size and the
// display's modes, full screen, frame-rate target, network reachability (NetworkProbe),
// vibration as gamepad rumble, web pages through SDL_OpenURL (https only), screen saver and
// quitting. Main thread only, like Device.
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "platform/sdl/NetworkProbe.h"

namespace platform {

class SdlWindow;
class GamepadSet;

class SdlDevice : public engine::Device {
  public:
    // Either pointer may be null (no window: sizes read 0; no pads: vibration does nothing).
    SdlDevice(SdlWindow* window, GamepadSet* pads, bool probeNetwork = true);
    ~SdlDevice() override;

    int systemMemorySize() const override;
    engine::SystemLanguage systemLanguage() const override;
    int screenWidth() const override;
    int screenHeight() const override;
    engine::Resolution currentResolution() const override;
    bool fullScreen() const override;
    int targetFrameRate() const override { return targetFrameRate_; }
    int qualityLevel() const override { return quality_; }
    engine::NetworkReachability internetReachability() const override { return probe_.reachability(); }
    bool appStorePresent() const override { return false; }
    int sleepTimeout() const override { return sleepTimeout_; }

    // Waits up to `ms` for the network probe's first answer, so a check made at start-up does
    // not read "not reachable" only because nobody has looked yet. True when it answered.
    bool waitForNetworkAnswer(int ms) const;

    // Memory to report instead of the machine's (--memory: try the small-machine settings).
    void setMemoryOverride(int mb) { memoryOverride_ = mb; }

    // The language the player asked for (--lang) instead of the desktop's.
    void setLanguageOverride(engine::SystemLanguage l) {
        languageOverride_ = l;
        hasLanguageOverride_ = true;
    }

    // Every mode the window's display offers, largest first, without repeats.
    std::vector<engine::Resolution> displayModes() const;
    // The locale text SDL prefers ("en_US"), else LANGUAGE, LC_ALL, LC_MESSAGES or LANG.
    static std::string preferredLocale();
    static std::string localeFromEnvironment();
    // Only absolute https:// addresses with no spaces or control characters go to the system.
    static bool safeWebAddress(const std::string& url);
    int vibrations() const { return vibrations_; }

  protected:
    void applyResolution(int width, int height, bool fullScreen) override;
    void applyFullScreen(bool fullScreen) override;
    void applyTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
    void applyQualityLevel(int level) override;
    void applyVibrate() override;
    bool applyOpenURL(const std::string& url) override;
    void applySleepTimeout(int timeout) override;
    void applyQuit() override;

  private:
    SdlWindow* window_;
    GamepadSet* pads_;
    NetworkProbe probe_;
    int targetFrameRate_ = kDefaultFrameRate;
    int quality_ = kQualityLevelCount - 1;
    int sleepTimeout_ = kSystemSetting;
    int vibrations_ = 0;
    engine::SystemLanguage languageOverride_ = engine::SystemLanguage::Unknown;
    bool hasLanguageOverride_ = false;
    int memoryOverride_ = 0;
};

} // namespace platform
