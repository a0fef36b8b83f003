#include "VirtualDisplay.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace render_test {

void ensureDisplay() {
    if (!std::getenv("MESA_SHADER_CACHE_DIR")) {
        std::string dir = "/tmp/skyhop-mesa-cache-" + std::to_string(getuid());
        setenv("MESA_SHADER_CACHE_DIR", dir.c_str(), 1);
    }
    const char* display = std::getenv("DISPLAY");
    if ((display && *display) || std::getenv("SKYHOP_UNDER_XVFB")) return;
    if (access("/usr/bin/xvfb-run", X_OK) != 0) return;
    // Our own command line, to run it again inside the virtual display.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (size_t start = 0; start < raw.size();) {
        size_t end = raw.find('\0', start);
        if (end == std::string::npos) end = raw.size();
        args.push_back(raw.substr(start, end - start));
        start = end + 1;
    }
    if (args.empty()) return;
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return;
    self[n] = '\0';
    args[0] = self;
    // Parallel test programs each start their search for a free display at a number of their
    // own: two that began at the same one could both take it, and one would then draw on the
    // other's server (or fail to reach it).
    std::vector<std::string> full = {"xvfb-run", "-a", "-n", std::to_string(100 + getpid() % 5000), "-s",
                                     "-screen 0 1280x720x24"};
    full.insert(full.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : full)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SKYHOP_UNDER_XVFB", "1", 1);
    std::fflush(stdout);
    std::fflush(stderr);
    execv("/usr/bin/xvfb-run", argv.data());
    // exec failed: carry on; the tests skip without a window.
}

} // namespace render_test
