#pragma once
// Where a user's data belongs under the XDG base-directory rules: $XDG_DATA_HOME when it is an
// absolute path, else $HOME/.local/share. An empty or relative value is no value at all (the
// rules say to ignore it), so a stray `XDG_DATA_HOME=` never puts a save at the root.
#include <string>

namespace platform {

// The data home folder, or empty when neither variable gives an absolute path.
std::string xdgDataHome();

// Per-user data folder of the headless program: <data home>/skyhop, else ./skyhop-data.
std::string defaultUserDataDir();

} // namespace platform
