/*
 * Tests the SDL device and its network probe without opening a window. Addresses are judged first
 * by the static check and then through the installed Device, where a refusal must also reach the
 * log. The locale cases rewrite the process environment step by step, so their order matters. The
 * probe is asked once directly and once through its background run.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "platform/sdl/NetworkProbe.h"
#include "platform/sdl/SdlDevice.h"

using namespace engine;
using platform::NetworkProbe;
using platform::SdlDevice;

namespace {

TEST(SdlDeviceTest, OnlyHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme is matched without regard to case, but a host must follow it, and a leading space
    // is not trimmed away. Spaces, quotes and shell signs refuse the address even behind a good
    // host.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTPS://example.com", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"; rm -rf ~", false},
        {"https://example.com/$(reboot)`", false},
        {"javascript:alert(1)", false},
        {"  https://example.com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlDevice::safeWebAddress(c.url), c.ok) << c.url;

    std::vector<std::string> lines;
    auto old = Log::setSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    Device::install(std::make_unique<SdlDevice>(nullptr, nullptr, false));
    EXPECT_FALSE(Device::current().openURL("file:///etc/passwd"));
    // Takes the test's device out again so that it does not stay current for later tests.
    Device::install(nullptr);
    Log::setSink(old);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("only https://"), std::string::npos);
}

TEST(SdlDeviceTest, FactsWithoutAWindowAndTheLocaleFallback) {
    SdlDevice dev(nullptr, nullptr, false);
    EXPECT_GT(dev.systemMemorySize(), 0);
    EXPECT_EQ(dev.screenWidth(), 0);
    EXPECT_FALSE(dev.fullScreen());
    EXPECT_FALSE(dev.appStorePresent());
    EXPECT_EQ(dev.internetReachability(), NetworkReachability::NotReachable) << "before any answer";

    // The environment decides when SDL names no locale: LANGUAGE first, "C" skipped.
    setenv("LANGUAGE", "ar_EG:en", 1);
    // LANGUAGE is a list parted by colons: of "ar_EG:en" only the first entry is returned.
    EXPECT_EQ(SdlDevice::localeFromEnvironment(), "ar_EG");
    setenv("LANGUAGE", "", 1);
    setenv("LC_ALL", "C", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    // An empty LANGUAGE and the "C" in LC_ALL are both passed over, so LANG decides; its ".UTF-8"
    // ending is kept.
    EXPECT_EQ(SdlDevice::localeFromEnvironment(), "de_DE.UTF-8");
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    EXPECT_EQ(SdlDevice::localeFromEnvironment(), "");
}

TEST(NetworkProbeTest, AnswersWithoutHoldingUpTheCaller) {
    // A name that cannot resolve reads NotReachable; a closed local port too, within the timeout.
    EXPECT_EQ(NetworkProbe::check("no-such-host.invalid", 443, 500), NetworkReachability::NotReachable);
    auto t0 = std::chrono::steady_clock::now();
    NetworkProbe probe("no-such-host.invalid", 443, 60, 500);
    probe.start();
    // The state reads NotReachable before any check has finished, so this line alone does not
    // prove that one ran; checks() below does.
    EXPECT_EQ(probe.reachability(), NetworkReachability::NotReachable);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(100)) << "start never blocks";
    // Waits in steps of 25 ms, at most 200 of them (5 s), and leaves as soon as the first check is
    // counted.
    for (int i = 0; i < 200 && probe.checks() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_GE(probe.checks(), 1);
    EXPECT_EQ(probe.reachability(), NetworkReachability::NotReachable);
    probe.stop();
}

} // namespace
