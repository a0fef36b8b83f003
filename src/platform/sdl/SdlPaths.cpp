#include "platform/sdl/SdlPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/headless/UserDataDir.h"

namespace platform {

namespace {
// SDL takes any XDG_DATA_HOME that is set, even an empty or relative one (an empty one names
// "/skyhop/skyhop/"). Such a value is to be ignored, so the folder is worked out here instead,
// in the same layout SDL uses.
bool sdlWouldMisreadDataHome() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* x = std::getenv("XDG_DATA_HOME");
    return x && x[0] != '/';
#else
    return false;
#endif
}
} // namespace

std::string sdlUserDataDir() {
    if (sdlWouldMisreadDataHome()) {
        std::string home = xdgDataHome();
        if (home.empty()) return {};
        std::string dir = home + "/skyhop/skyhop";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        return ec ? std::string{} : dir;
    }
    char* p = SDL_GetPrefPath("skyhop", "skyhop");
    if (!p) return {};
    std::string s(p);
    SDL_free(p);
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace platform
