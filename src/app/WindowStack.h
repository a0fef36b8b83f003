#pragma once
// What only a windowed run needs from SDL, OpenGL, the fonts and the desktop's notifications.
// It is built as a module of its own (skyhop_window.so beside the program, window/) that a
// headless run never loads: loading and binding those libraries alone took about a third of a
// headless start-up. The program reaches it through this table of functions.
#include <memory>
#include <optional>
#include <string>

#include "engine/device/SystemLanguage.h"

namespace engine {
class Backend;
class Device;
class LocalNotifications;
} // namespace engine

namespace platform {
struct WindowedOptions;
}

namespace app {

struct WindowStack {
    // The desktop backend (not yet opened).
    std::unique_ptr<engine::Backend> (*makeBackend)(const platform::WindowedOptions& options);
    // The folder SDL names for this user's saved data (made when missing); empty when none.
    std::string (*userDataDir)();
    // The locale the desktop prefers ("en_US"), else the environment's.
    std::string (*preferredLocale)();
    // When `device` is the window's own: applies --lang and --memory and gives its network probe
    // a moment to answer, then true. False for any other device.
    bool (*setUpDevice)(engine::Device& device, std::optional<engine::SystemLanguage> language,
                        std::optional<int> memoryMB);
    // The desktop's notifications, remembered in `file`.
    std::unique_ptr<engine::LocalNotifications> (*makeNotifications)(const std::string& file);
};

// The module's table, loaded on the first call; null (with a logged reason) when the module
// cannot be found or loaded.
const WindowStack* windowStack();

} // namespace app

// The module's one exported function, looked up by this name.
extern "C" const app::WindowStack* skyhop_window_stack();
