#include "platform/headless/HeadlessPlatform.h"

#include <cstdlib>

#include "engine/core/Runtime.h"

namespace platform {

long long HeadlessPlatform::run(engine::Runtime& rt, long long frames) {
    long long n = 0;
    while ((frames < 0 || n < frames) && !rt.quitRequested()) {
        rt.runFrame(frameSeconds_);
        ++n;
    }
    return n;
}

std::string defaultUserDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/skyhop";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/skyhop";
    return "skyhop-data";
}

} // namespace platform
