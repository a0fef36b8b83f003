#pragma once
// A device whose every fact is set by the test (or the headless program) and whose every
// request is recorded. Requests change the facts they would change on a machine: a new
// resolution becomes the screen size, a quality level becomes the current one.
#include <string>
#include <vector>

#include "engine/device/Device.h"

namespace engine {

class FakeDevice : public Device {
  public:
    struct ResolutionRequest {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        bool operator==(const ResolutionRequest&) const = default;
    };

    // Installs a fresh fake with the default facts and returns it.
    static FakeDevice& install();

    // Facts.
    int systemMemorySize() const override { return memoryMB_; }
    SystemLanguage systemLanguage() const override { return language_; }
    int screenWidth() const override { return screenWidth_; }
    int screenHeight() const override { return screenHeight_; }
    Resolution currentResolution() const override { return display_; }
    bool fullScreen() const override { return fullScreen_; }
    int targetFrameRate() const override { return targetFrameRate_; }
    int qualityLevel() const override { return qualityLevel_; }
    NetworkReachability internetReachability() const override { return reachability_; }
    bool appStorePresent() const override { return appStore_; }
    int sleepTimeout() const override { return sleepTimeout_; }

    // Setting facts (not recorded as requests).
    void setSystemMemorySize(int mb) { memoryMB_ = mb; }
    void setSystemLanguage(SystemLanguage l) { language_ = l; }
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    void setCurrentResolution(Resolution r) { display_ = r; }
    void setFullScreenFact(bool f) { fullScreen_ = f; }
    void setInternetReachability(NetworkReachability r) { reachability_ = r; }
    void setAppStorePresent(bool p) { appStore_ = p; }
    void setOpenURLSucceeds(bool s) { openURLSucceeds_ = s; }

    // Recorded requests.
    const std::vector<ResolutionRequest>& resolutionRequests() const { return resolutions_; }
    const std::vector<std::string>& openedURLs() const { return urls_; }
    const std::vector<int>& qualityLevelRequests() const { return qualityLevels_; }
    const std::vector<int>& targetFrameRateRequests() const { return frameRates_; }
    int vibrationCount() const { return vibrations_; }
    int quitCount() const { return quits_; }
    // Every request in order, as lines such as "setResolution 1600x720 fullscreen",
    // "openURL https://…", "vibrate".
    const std::vector<std::string>& requestLog() const { return log_; }
    void clearRequests();

  protected:
    void applyResolution(int width, int height, bool fullScreen) override;
    void applyFullScreen(bool fullScreen) override;
    void applyTargetFrameRate(int framesPerSecond) override;
    void applyQualityLevel(int level) override;
    void applyVibrate() override;
    bool applyOpenURL(const std::string& url) override;
    void applySleepTimeout(int timeout) override;
    // Records the request and asks the running runtime, if any, to end.
    void applyQuit() override;

  private:
    int memoryMB_ = 4096;
    SystemLanguage language_ = SystemLanguage::English;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    Resolution display_{1920, 1080, 60};
    bool fullScreen_ = false;
    int targetFrameRate_ = kDefaultFrameRate;
    int qualityLevel_ = kQualityLevelCount - 1;
    NetworkReachability reachability_ = NetworkReachability::ViaLocalArea;
    bool appStore_ = false;
    bool openURLSucceeds_ = true;
    int sleepTimeout_ = kSystemSetting;

    std::vector<ResolutionRequest> resolutions_;
    std::vector<std::string> urls_;
    std::vector<int> qualityLevels_;
    std::vector<int> frameRates_;
    int vibrations_ = 0;
    int quits_ = 0;
    std::vector<std::string> log_;
};

} // namespace engine
