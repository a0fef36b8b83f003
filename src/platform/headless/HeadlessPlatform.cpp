#include "platform/headless/HeadlessPlatform.h"

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"

namespace platform {

bool HeadlessPlatform::open(engine::Runtime&) {
    engine::FakeDevice::install();
    return true;
}

long long HeadlessPlatform::run(engine::Runtime& rt, long long frames) {
    return engine::runFrames(rt, *this, frames, frameSeconds_);
}

std::string defaultUserDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/skyhop";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/skyhop";
    return "skyhop-data";
}

} // namespace platform
