#include "platform/sdl/SdlPaths.h"

#include <SDL.h>

namespace platform {

std::string sdlUserDataDir() {
    char* p = SDL_GetPrefPath("skyhop", "skyhop");
    if (!p) return {};
    std::string s(p);
    SDL_free(p);
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace platform
