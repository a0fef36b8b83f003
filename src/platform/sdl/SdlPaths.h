#pragma once
// The per-user data folder SDL names for this program (created if missing), e.g.
// ~/.local/share/skyhop/skyhop/ on Linux; empty when SDL cannot say.
#include <string>

namespace platform {

std::string sdlUserDataDir();

} // namespace platform
