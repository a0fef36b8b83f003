#include "platform/headless/HeadlessPlatform.h"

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

} // namespace platform
