#include "app/WindowStack.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

#ifndef SKYHOP_WINDOW_MODULE_INSTALLED
#define SKYHOP_WINDOW_MODULE_INSTALLED "../lib/skyhop"
#endif

namespace app {

namespace {

constexpr const char* kModuleFile = "skyhop_window.so";

// Beside the program (a build folder), then where an install puts it relative to bin/.
std::vector<std::filesystem::path> candidates() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {kModuleFile};
    const std::filesystem::path dir = self.parent_path();
    return {dir / kModuleFile, dir / SKYHOP_WINDOW_MODULE_INSTALLED / kModuleFile};
}

const WindowStack* load() {
    std::string why = "not found";
    for (const std::filesystem::path& path : candidates()) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        // Every symbol bound now: a module that does not fit this program is refused here with
        // the name it misses, not half way through a frame.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* e = dlerror();
            why = e ? e : "dlopen failed";
            continue;
        }
        using Entry = const WindowStack* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, "skyhop_window_stack"));
        if (const WindowStack* stack = entry ? entry() : nullptr) return stack;
        why = path.string() + " has no window stack";
        dlclose(handle);
    }
    engine::Log::error(engine::Log::cat("window: the window module ", kModuleFile, " could not be loaded (",
                                        why, "); only --headless runs"));
    return nullptr;
}

} // namespace

const WindowStack* windowStack() {
    static const WindowStack* const stack = load();
    return stack;
}

} // namespace app
