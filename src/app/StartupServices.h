#pragma once
// The start-up's options (--lang, --consent-region, --show-fps, --quality) and the services the
// first scene talks to, put in place once the backend's Device exists.
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/SystemLanguage.h"

namespace app {

struct StartupOptions {
    std::optional<engine::SystemLanguage> language; // --lang
    std::optional<std::string> consentRegion;       // --consent-region
    bool showFps = false;                           // --show-fps
    std::optional<int> quality;                     // --quality 0..2
    std::optional<int> memoryMB;                    // --memory MB
};

// Strict parsing of the values; false (with the reason in `error`) for anything else.
bool parseLanguage(std::string_view code, engine::SystemLanguage& out, std::string& error);
bool parseRegion(std::string_view code, std::string& out, std::string& error);
bool parseQuality(std::string_view v, int& out, std::string& error);
bool parseMemory(std::string_view v, int& out, std::string& error);

// The consent dialog and service, the analytics service, the app store, the notifications
// (shown on the desktop only when windowed), the language and the device options.
void installStartupServices(const StartupOptions& o, const std::string& dataDir, bool windowed);

} // namespace app
