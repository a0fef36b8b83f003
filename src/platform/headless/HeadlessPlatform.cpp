/*
 * Installs the fake device on opening, then leaves the frame loop to engine::runFrames, with
 * itself as the backend.
 */
#include "platform/headless/HeadlessPlatform.h"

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

} // namespace platform
