// The window module's side of app/WindowStack.h: SDL, OpenGL, fonts and libnotify are linked
// here and only here. Everything of the engine it uses comes from the program that loads it.
#include <memory>
#include <optional>
#include <string>

#include "app/WindowStack.h"
#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/services/LocalNotifications.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlPaths.h"
#include "platform/sdl/WindowedPlatform.h"
#include "platform/services/DesktopNotifications.h"

namespace {

std::unique_ptr<engine::Backend> makeBackend(const platform::WindowedOptions& options) {
    return std::make_unique<platform::WindowedPlatform>(options);
}

bool setUpDevice(engine::Device& device, std::optional<engine::SystemLanguage> language,
                 std::optional<int> memoryMB) {
    auto* sdl = dynamic_cast<platform::SdlDevice*>(&device);
    if (!sdl) return false;
    if (language) sdl->setLanguageOverride(*language);
    if (memoryMB) sdl->setMemoryOverride(*memoryMB);
    // The consent form is only asked for when the network is reachable, and the first scene
    // asks at once: give the probe a moment (an offline machine answers in milliseconds).
    if (!sdl->waitForNetworkAnswer(300))
        engine::Log::info("network: no answer yet; the consent form waits for the next start");
    return true;
}

std::unique_ptr<engine::LocalNotifications> makeNotifications(const std::string& file) {
    return std::make_unique<platform::DesktopNotifications>(file);
}

const app::WindowStack kStack{makeBackend, platform::sdlUserDataDir, platform::SdlDevice::preferredLocale,
                              setUpDevice, makeNotifications};

} // namespace

extern "C" __attribute__((visibility("default"))) const app::WindowStack* skyhop_window_stack() {
    return &kStack;
}
