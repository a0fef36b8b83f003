/*
 * Builds the paths from the environment afresh on each call; it only joins strings and creates no
 * folder.
 */
#include "platform/headless/UserDataDir.h"

#include <cstdlib>

namespace platform {

namespace {
const char* absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    // An empty value fails the '/' test on its terminator.
    return v && v[0] == '/' ? v : nullptr;
}
} // namespace

std::string xdgDataHome() {
    if (const char* x = absoluteEnv("XDG_DATA_HOME")) return x;
    if (const char* h = absoluteEnv("HOME")) return std::string(h) + "/.local/share";
    return {};
}

std::string defaultUserDataDir() {
    std::string home = xdgDataHome();
    return home.empty() ? "skyhop-data" : home + "/skyhop";
}

} // namespace platform
