/*
 * Parses the start-up options and installs the services that depend on them.
 * installStartupServices() needs the current Device and Runtime to exist; it sets up the device
 * first, then works out the consent region once and gives the same one to the consent service and
 * the analytics. Whether the window module is there decides which device set-up is tried and
 * whether desktop notifications are installed.
 */
#include "app/StartupServices.h"
#include "app/WindowStack.h"

#include <cstdlib>
#include <memory>

#include "content/startup/ConsentDialogScreen.h"
#include "content/startup/StartupScene.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/FakeDevice.h"
#include "engine/services/AppStore.h"
#include "engine/services/ConsentDialog.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/ServicesPump.h"
#include "game/startup/StartupConfig.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/services/ConsentRegion.h"
#include "platform/sdl/SdlAppStore.h"
#include "platform/services/DesktopConsentService.h"
#include "platform/services/RegionalAnalytics.h"

namespace app {

using engine::Log;

// Like the other parsers here, it writes `out` only on success, so a refused value leaves the
// caller's own in place.
bool parseLanguage(std::string_view code, engine::SystemLanguage& out, std::string& error) {
    const engine::SystemLanguage l = engine::systemLanguageFromLocale(code);
    if (code.empty() || l == engine::SystemLanguage::Unknown) {
        error = "--lang needs a language code such as en, ar, ja, th, ru or zh";
        return false;
    }
    out = l;
    return true;
}

bool parseRegion(std::string_view code, std::string& out, std::string& error) {
    auto r = platform::ConsentRegion::parse(code);
    if (!r) {
        error = "--consent-region needs a two-letter country code such as DE, US or CN";
        return false;
    }
    out = *r;
    return true;
}

bool parseQuality(std::string_view v, int& out, std::string& error) {
    if (v != "0" && v != "1" && v != "2") {
        error = "--quality needs 0 (low), 1 (medium) or 2 (high)";
        return false;
    }
    // The check above leaves exactly one character, so the subtraction gives 0, 1 or 2.
    out = v[0] - '0';
    return true;
}

bool parseMemory(std::string_view v, int& out, std::string& error) {
    int n = 0;
    // Seven digits at most keep n well within an int. The loop stops adding at the first
    // non-digit: "12a" reaches 12, then is refused.
    bool ok = !v.empty() && v.size() <= 7;
    for (char c : v)
        if (c < '0' || c > '9')
            ok = false;
        else if (ok)
            n = n * 10 + (c - '0');
    // The lower bound refuses "0" and "000", which are all digits.
    if (!ok || n < 1) {
        error = "--memory needs a whole number of megabytes (1 to 9999999)";
        return false;
    }
    out = n;
    return true;
}

namespace {
std::string deviceLocale(bool windowed) {
    // windowStack() loads the module on its first call, so it is asked only for a windowed run.
    // Without a module the locale comes from the environment.
    const WindowStack* stack = windowed ? windowStack() : nullptr;
    return stack ? stack->preferredLocale() : platform::SdlDevice::localeFromEnvironment();
}

std::string consentRegion(const StartupOptions& o, bool windowed) {
    // The option wins, then the environment variable, then the locale. An unset or empty variable
    // is passed over silently, while a malformed one is logged before the locale is used.
    if (o.consentRegion) return *o.consentRegion;
    if (const char* env = std::getenv("SKYHOP_CONSENT_REGION"); env && *env) {
        if (auto r = platform::ConsentRegion::parse(env)) return *r;
        Log::warning(Log::cat("consent: SKYHOP_CONSENT_REGION=\"", env,
                              "\" is not a two-letter country code; ", "using the locale's"));
    }
    return platform::ConsentRegion::fromLocale(deviceLocale(windowed));
}
} // namespace

void installStartupServices(const StartupOptions& o, const std::string& dataDir, bool windowed) {
    engine::Device& device = engine::Device::current();
    // Only a windowed run has the window's device (and loads the module that makes it).
    const WindowStack* stack = windowed ? windowStack() : nullptr;
    // Also false when the module is missing, and then the fake device is tried instead.
    const bool windowDevice = stack && stack->setUpDevice(device, o.language, o.memoryMB);
    // The cast gives null for any device but the fake, and such a device is left without a
    // language from here.
    if (auto* fake = windowDevice ? nullptr : dynamic_cast<engine::FakeDevice*>(&device)) {
        // Headless runs read the language from the environment, as the desktop does.
        const std::string loc = platform::SdlDevice::localeFromEnvironment();
        // The option comes before the locale, and an empty locale gives Unknown without being
        // parsed.
        fake->setSystemLanguage(o.language    ? *o.language
                                : loc.empty() ? engine::SystemLanguage::Unknown
                                              : engine::systemLanguageFromLocale(loc));
    }
    if (o.quality) device.setQualityLevel(*o.quality);

    const std::string region = consentRegion(o, windowed);
    Log::info(Log::cat("consent: region ", region.empty() ? "unknown" : region, ", personalised-ad consent ",
                       platform::ConsentRegion::requiresAdConsent(region) ? "asked for" : "not needed"));
    engine::ConsentDialog::install(std::make_unique<content::ConsentDialogScreen>());
    engine::ConsentService::install(
        std::make_unique<platform::DesktopConsentService>(dataDir + "/consent.txt", region));
    engine::AnalyticsService::install(std::make_unique<platform::RegionalAnalytics>(region));
    engine::AppStore::install(std::make_unique<platform::SdlAppStore>(std::string(startup::kStorePageUrl)));
    // Headless runs (tests, bots) keep the recording fake: nothing pops up on the desktop.
    if (stack) engine::LocalNotifications::install(stack->makeNotifications(dataDir + "/notifications.txt"));
    engine::Runtime::current().subsystem<engine::ServicesPump>();
    content::DeviceOptions::install(o.showFps);
}

} // namespace app
