#pragma once
// The player's pictures folder by the XDG rules: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR
// line of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), else ~/Pictures. Empty
// or relative values count as unset, as the rules say.
#include <string>

namespace platform {

struct PicturesEnvironment {
    std::string home;         // $HOME
    std::string picturesDir;  // $XDG_PICTURES_DIR
    std::string configHome;   // $XDG_CONFIG_HOME
    std::string userDirsFile; // the text of user-dirs.dirs, when there is one
};

// From this process's environment (reads user-dirs.dirs).
PicturesEnvironment picturesEnvironment();
// The folder; empty when there is no absolute home to put it under.
std::string picturesDir(const PicturesEnvironment& env);

} // namespace platform
