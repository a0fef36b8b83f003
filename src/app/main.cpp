// skyhop: the program. Reads the command line, picks the backends, registers the scenes and
// runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

struct Options {
    bool headless = false;
    long long frames = -1;
    std::string dataDir;
    std::string scene;
};

void printHelp() {
    std::printf("skyhop %s - an arcade airplane game\n\n"
                "usage: skyhop [options]\n"
                "  --headless        run without a window or sound (tests, bots)\n"
                "  --frames N        stop after N frames\n"
                "  --data-dir DIR    keep saved progress in DIR instead of the per-user folder\n"
                "  --scene NAME      open the named scene directly\n"
                "  --help            show this text\n"
                "  --version         print the version\n",
                SKYHOP_VERSION);
}

bool parse(int argc, char** argv, Options& o, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "skyhop: %s needs a value\n", what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            printHelp();
            exitCode = 0;
            return false;
        } else if (a == "--version") {
            std::printf("skyhop %s\n", SKYHOP_VERSION);
            exitCode = 0;
            return false;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = value("--frames");
            char* end = nullptr;
            if (!v || (o.frames = std::strtoll(v, &end, 10), *end != '\0') || o.frames < 0) {
                std::fprintf(stderr, "skyhop: --frames needs a whole number of frames\n");
                exitCode = 2;
                return false;
            }
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) {
                exitCode = 2;
                return false;
            }
            o.dataDir = v;
        } else if (a == "--scene") {
            const char* v = value("--scene");
            if (!v) {
                exitCode = 2;
                return false;
            }
            o.scene = v;
        } else {
            std::fprintf(stderr, "skyhop: unknown option %s (see --help)\n", argv[i]);
            exitCode = 2;
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    int exitCode = 0;
    if (!parse(argc, argv, opt, exitCode)) return exitCode;

    engine::Runtime rt;
    std::string dataDir = opt.dataDir.empty() ? platform::defaultUserDataDir() : opt.dataDir;
    rt.setPrefs(std::make_unique<engine::SqlitePrefsStore>(dataDir + "/prefs.sqlite"));

    rt.scenes().registerScene(0, "empty", [](engine::Scene&) { engine::GameObject::create("Main Camera"); });
    std::string first = opt.scene.empty() ? "empty" : opt.scene;
    if (!rt.scenes().hasScene(first)) {
        std::fprintf(stderr, "skyhop: no scene named %s\n", first.c_str());
        return 2;
    }
    rt.scenes().loadScene(first);

    platform::HeadlessPlatform headless;
    long long frames = opt.frames >= 0 ? opt.frames : (opt.headless ? 600 : 600);
    headless.run(rt, frames);
    return 0;
}
