/*
 * Checks the device layer through a fake device: facts set on the fake are read back through
 * Device, and requests made through Device are read back from the fake's log. The fixture installs
 * the fake and swaps the log sink for one that collects lines, so a test can also see whether a
 * request was complained about. Until a test installs something else, `fake` and Device::current()
 * are the same device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/FakeDevice.h"

using namespace engine;

namespace {

class DeviceTest : public ::testing::Test {
  protected:
    FakeDevice& fake = FakeDevice::install();
    std::vector<std::string> logged;
    // setSink returns the sink it replaces, which is kept for TearDown. The vector is declared
    // first so that it exists before a line can arrive.
    Log::Sink old = Log::setSink([this](LogLevel, std::string_view l) { logged.emplace_back(l); });
    // The collecting sink captures this fixture, so it has to be taken out before the fixture
    // dies; a later log line would otherwise write into a destroyed vector.
    void TearDown() override { Log::setSink(old); }
};

} // namespace

TEST_F(DeviceTest, AFakeAnswersWhenNothingIsInstalled) {
    // The device that was installed comes back as the result and is dropped here, so this test
    // must not touch `fake` from now on.
    Device::install(nullptr);
    Device& d = Device::current();
    EXPECT_NE(dynamic_cast<FakeDevice*>(&d), nullptr);
    EXPECT_EQ(&Device::current(), &d) << "the same one on every call";
    EXPECT_GT(d.systemMemorySize(), 0);
    EXPECT_EQ(d.systemLanguage(), SystemLanguage::English);

    // Holding the result keeps the old device alive, so d is still a valid reference when its
    // address is compared.
    auto previous = Device::install(std::make_unique<FakeDevice>());
    EXPECT_EQ(previous.get(), &d) << "handed back to whoever installs the next one";
}

TEST_F(DeviceTest, FactsAreSettableAndRequestsAreRecordedInOrder) {
    fake.setSystemMemorySize(3072);
    fake.setSystemLanguage(SystemLanguage::Arabic);
    fake.setScreenSize(2400, 1080);
    fake.setCurrentResolution({2400, 1080, 90});
    fake.setInternetReachability(NetworkReachability::NotReachable);
    fake.setAppStorePresent(true);
    Device& d = Device::current();
    EXPECT_EQ(d.systemMemorySize(), 3072);
    EXPECT_EQ(d.systemLanguage(), SystemLanguage::Arabic);
    EXPECT_EQ(d.internetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(d.appStorePresent());

    d.setTargetFrameRate(30);
    d.setResolution(1600, 720, true);
    d.setQualityLevel(0);
    d.vibrate();
    d.vibrate();
    EXPECT_TRUE(d.openURL("https://example.org/privacy"));
    d.keepScreenOn(true);
    d.setFullScreen(false);
    d.quit();

    // Entries stand in call order and repeats are not merged, hence two vibrations.
    // keepScreenOn(true) is recorded as the sleep timeout it sets, -1, which sleepTimeout()
    // reports below as kNeverSleep.
    EXPECT_EQ(fake.requestLog(),
              (std::vector<std::string>{"setTargetFrameRate 30", "setResolution 1600x720 fullscreen",
                                        "setQualityLevel 0", "vibrate", "vibrate",
                                        "openURL https://example.org/privacy", "setSleepTimeout -1",
                                        "setFullScreen off", "quit"}));
    EXPECT_EQ(fake.resolutionRequests(), (std::vector<FakeDevice::ResolutionRequest>{{1600, 720, true}}));
    EXPECT_EQ(fake.openedURLs(), (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_EQ(fake.vibrationCount(), 2);
    EXPECT_EQ(fake.quitCount(), 1);
    // Requests change what the device then reports, as a machine would.
    EXPECT_EQ(d.screenWidth(), 1600);
    EXPECT_EQ(d.screenHeight(), 720);
    EXPECT_FALSE(d.fullScreen());
    EXPECT_EQ(d.currentResolution(), (Resolution{2400, 1080, 90})) << "the display itself is unchanged";
    EXPECT_EQ(d.targetFrameRate(), 30);
    EXPECT_EQ(d.qualityLevel(), 0);
    EXPECT_EQ(d.sleepTimeout(), Device::kNeverSleep);
    // Well-formed requests write nothing to the log; complaints are kept for the bad ones.
    EXPECT_TRUE(logged.empty());

    fake.clearRequests();
    EXPECT_TRUE(fake.requestLog().empty());
    fake.setOpenURLSucceeds(false);
    EXPECT_FALSE(d.openURL("https://example.org"));
}

TEST_F(DeviceTest, BadRequestsGetALogLineAndASafeOutcome) {
    Device& d = Device::current();
    d.setResolution(0, 720, true); // ignored
    d.setQualityLevel(7);          // clamped to the highest
    d.setQualityLevel(-2);         // and to the lowest
    d.setTargetFrameRate(0);       // back to the platform's pace
    EXPECT_FALSE(d.openURL(""));   // refused
    d.setSleepTimeout(-9);         // the system setting
    // Six bad requests leave only four entries: the zero width and the empty address are dropped
    // before they are recorded, while the others are recorded with the corrected value, such as
    // quality 7 becoming 2. Each of the six still costs one log line.
    EXPECT_EQ(fake.requestLog(), (std::vector<std::string>{"setQualityLevel 2", "setQualityLevel 0",
                                                           "setTargetFrameRate -1", "setSleepTimeout -2"}));
    EXPECT_EQ(logged.size(), 6u);
    EXPECT_EQ(d.screenWidth(), 1280);
}

TEST_F(DeviceTest, QuitAlsoAsksTheRunningRuntimeToEnd) {
    // quit() reaches the runtime that is alive at that moment, so this one has to exist before the
    // call.
    Runtime rt;
    Device::current().quit();
    EXPECT_TRUE(rt.quitRequested());
}

TEST(SystemLanguageTest, LocaleNamesMapToLanguages) {
    // Letter case, the separator (- or _) and a suffix such as .UTF-8 or @euro make no difference.
    // Chinese is told apart by script or region: zh alone stays general, Hans is simplified, TW is
    // traditional. "in" is the old code for Indonesian.
    struct Case {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"ar", SystemLanguage::Arabic},
        {"pt-BR", SystemLanguage::Portuguese},
        {"de_DE@euro", SystemLanguage::German},
        {"zh", SystemLanguage::Chinese},
        {"zh-Hans-CN", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"in_ID", SystemLanguage::Indonesian},
        {"TH", SystemLanguage::Thai},
        {"ru_RU", SystemLanguage::Russian},
        {"C", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx-YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(systemLanguageFromLocale(c.locale), c.language) << c.locale;
    EXPECT_EQ(systemLanguageName(SystemLanguage::Arabic), "Arabic");
    EXPECT_EQ(systemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    // A number outside the enum still gets a name.
    EXPECT_EQ(systemLanguageName(static_cast<SystemLanguage>(999)), "Unknown");
}
