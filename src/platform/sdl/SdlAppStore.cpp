/*
 * Reports the store as launchable when a package is named and the configured page passes
 * SdlDevice::safeWebAddress, logging a warning for a refused page.
 */
#include "platform/sdl/SdlAppStore.h"

#include "engine/core/Log.h"
#include "platform/sdl/SdlDevice.h"

namespace platform {

bool SdlAppStore::canLaunch(std::string_view packageIdentifier) const {
    if (packageIdentifier.empty()) return false;
    if (!SdlDevice::safeWebAddress(page_)) {
        engine::Log::warning(
            engine::Log::cat("app store: the store page \"", page_, "\" is not an https address"));
        return false;
    }
    return true;
}

} // namespace platform
