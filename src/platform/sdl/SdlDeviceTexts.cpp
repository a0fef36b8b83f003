// The parts of SdlDevice that need no SDL: the environment's locale and which web addresses go
// to the system. Apart from the rest, so a program that never opens a window (headless runs)
// links them without linking SDL.
#include "platform/sdl/SdlDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

std::string SdlDevice::localeFromEnvironment() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        s = s.substr(0, s.find(':')); // LANGUAGE lists several
        if (!s.empty() && s != "C" && s != "POSIX") return s;
    }
    return {};
}

bool SdlDevice::safeWebAddress(const std::string& url) {
    if (url.size() < 9 || url.size() > 2048) return false;
    std::string scheme = url.substr(0, 8);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (scheme != "https://") return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    return url.size() > 8 && url[8] != '/';
}

} // namespace platform
