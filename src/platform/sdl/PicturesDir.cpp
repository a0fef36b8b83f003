/*
 * Finds the pictures folder in two steps: picturesEnvironment collects the variables and the text
 * of user-dirs.dirs, and picturesDir then decides from those strings alone, without touching the
 * system. An empty string stands for "not set" throughout.
 */
#include "platform/sdl/PicturesDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace platform {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool absolute(const std::string& p) {
    return !p.empty() && p.front() == '/';
}

// XDG_PICTURES_DIR="$HOME/Pictures" -> /home/me/Pictures; only "$HOME/..." or absolute paths.
std::string fromUserDirs(const std::string& text, const std::string& home) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view key = "XDG_PICTURES_DIR=";
        // Indented lines count, while one starting with # fails the comparison and is skipped.
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string v = line.substr(start + key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // "$HOME" is five characters, so the rest keeps its slash: "/Pictures" is put straight
        // after the home path.
        if (v.rfind("$HOME", 0) == 0) {
            if (!absolute(home)) return {};
            v = home + v.substr(5);
        }
        // "$HOME/" alone means the folder is switched off: the desktop has no pictures folder.
        if (!absolute(v) || v == home || v == home + "/") return {};
        // The first matching line decides; later ones are not looked at.
        return v;
    }
    return {};
}

} // namespace

PicturesEnvironment picturesEnvironment() {
    PicturesEnvironment e{env("HOME"), env("XDG_PICTURES_DIR"), env("XDG_CONFIG_HOME"), {}};
    const std::string config =
        absolute(e.configHome) ? e.configHome : (absolute(e.home) ? e.home + "/.config" : "");
    if (!config.empty()) {
        // A file that is missing or cannot be read leaves the text empty, which counts as having
        // no entry.
        std::ifstream f(config + "/user-dirs.dirs");
        std::stringstream text;
        text << f.rdbuf();
        e.userDirsFile = text.str();
    }
    return e;
}

std::string picturesDir(const PicturesEnvironment& e) {
    if (absolute(e.picturesDir)) return e.picturesDir;
    // No file, no entry and a refused value all come back empty and go on to the default under
    // home.
    if (std::string d = fromUserDirs(e.userDirsFile, e.home); !d.empty()) return d;
    return absolute(e.home) ? e.home + "/Pictures" : "";
}

} // namespace platform
