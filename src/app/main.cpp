// skyhop: the program. Reads the command line, picks the backends, registers the scenes and
// runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/autopilot/HeadlessAutopilotRun.h"
#include "content/autopilot/RangeAutopilot.h"
#include "content/career/CareerScene.h"
#include "content/flightrange/FlightRange.h"
#include "content/landscape/LandscapeScenes.h"
#include "content/showcase/AircraftLineup.h"
#include "engine/core/Log.h"
#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/services/AdSdk.h"
#include "game/state/Keys.h"
#include "game/state/LevelIndex.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPaths.h"
#include "platform/sdl/WindowedPlatform.h"

namespace {

struct Options {
    bool headless = false;
    long long frames = -1;
    std::string dataDir;
    std::string scene;
    std::string screenshot; // with --frames: a PNG of the last frame (windowed)
    int width = 1280, height = 720;
    bool fullscreen = false;
    int careerLevel = 0; // 1..25 with --level career:N
    bool autopilot = false;
    double timeLimit = 900.0; // game seconds before a headless autopilot run gives up
    std::vector<std::pair<std::string, int>> setPrefs; // --set-pref KEY=VALUE, before the first scene
    std::vector<std::string> printPrefs;               // --print-pref KEY: print and exit
    std::string ads = "always-fill";                   // --ads: how the house-ad network behaves
};

void printHelp() {
    std::printf("skyhop %s - an arcade airplane game\n\n"
                "usage: skyhop [options]\n"
                "  --headless        run without a window or sound (tests, bots)\n"
                "  --frames N        stop after N frames\n"
                "  --data-dir DIR    keep saved progress in DIR instead of the per-user folder\n"
                "  --scene NAME      open the named scene directly\n"
                "  --width W         window width in pixels (1280)\n"
                "  --height H        window height in pixels (720)\n"
                "  --fullscreen      start full screen (F11 or Alt+Enter toggles)\n"
                "  --screenshot PATH with --frames N: save the last frame as a PNG\n"
                "  --level career:N  open career level N (1..25) directly\n"
                "  --autopilot       let the autopilot fly the level; with --headless it runs flat\n"
                "                    out and prints the outcome (exit status 0 only when completed)\n"
                "  --time-limit S    game seconds before a headless autopilot run gives up (900)\n"
                "  --set-pref K=V    store the whole number V under the key K before starting\n"
                "  --print-pref K    print K=value from the saved progress and exit\n"
                "  --ads MODE        the game's own house ads: always-fill (default), flaky (slow,\n"
                "                    often empty or failing) or off (nothing ever loads)\n"
                "  --help            show this text\n"
                "  --version         print the version\n",
                SKYHOP_VERSION);
}

// A headless run without --frames is a smoke run: ten game seconds.
constexpr long long kHeadlessFrames = 600;

std::unique_ptr<engine::Backend> makeBackend(const Options& opt) {
    if (opt.headless) return std::make_unique<platform::HeadlessPlatform>();
    platform::WindowedOptions w;
    w.window.width = opt.width;
    w.window.height = opt.height;
    w.window.fullScreen = opt.fullscreen;
    w.frames = opt.frames;
    w.screenshotPath = opt.screenshot;
    return std::make_unique<platform::WindowedPlatform>(w);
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
        } else if (a == "--width" || a == "--height") {
            const char* v = value(a == "--width" ? "--width" : "--height");
            char* end = nullptr;
            long n = v ? std::strtol(v, &end, 10) : 0;
            if (!v || *end != '\0' || n < 64 || n > 16384) {
                std::fprintf(stderr, "skyhop: %s needs a size in pixels (64 to 16384)\n", argv[i - 1]);
                exitCode = 2;
                return false;
            }
            (a == "--width" ? o.width : o.height) = static_cast<int>(n);
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v || !*v) {
                exitCode = 2;
                return false;
            }
            o.screenshot = v;
        } else if (a == "--level") {
            const char* v = value("--level");
            std::string_view lv = v ? v : "";
            char* end = nullptr;
            long n = 0;
            if (lv.substr(0, 7) == "career:") n = std::strtol(v + 7, &end, 10);
            if (!v || lv.substr(0, 7) != "career:" || *end != '\0' || n < 1 ||
                n > content::CareerScene::kLevels) {
                std::fprintf(stderr, "skyhop: --level needs career:N with N from 1 to %d\n",
                             content::CareerScene::kLevels);
                exitCode = 2;
                return false;
            }
            o.careerLevel = static_cast<int>(n);
        } else if (a == "--set-pref") {
            const char* v = value("--set-pref");
            std::string kv = v ? v : "";
            size_t eq = kv.find('=');
            char* end = nullptr;
            long n = eq == std::string::npos ? 0 : std::strtol(kv.c_str() + eq + 1, &end, 10);
            if (eq == std::string::npos || eq == 0 || !end || *end != '\0' || end == kv.c_str() + eq + 1) {
                std::fprintf(stderr, "skyhop: --set-pref needs KEY=WHOLE_NUMBER\n");
                exitCode = 2;
                return false;
            }
            o.setPrefs.emplace_back(kv.substr(0, eq), static_cast<int>(n));
        } else if (a == "--print-pref") {
            const char* v = value("--print-pref");
            if (!v) {
                exitCode = 2;
                return false;
            }
            o.printPrefs.emplace_back(v);
        } else if (a == "--ads") {
            const char* v = value("--ads");
            if (!v || !platform::HouseAdConfig::preset(v)) {
                std::fprintf(stderr, "skyhop: --ads needs one of %s\n",
                             platform::HouseAdConfig::kPresetNames);
                exitCode = 2;
                return false;
            }
            o.ads = v;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--time-limit") {
            const char* v = value("--time-limit");
            char* end = nullptr;
            if (!v || (o.timeLimit = std::strtod(v, &end), *end != '\0') || o.timeLimit <= 0) {
                std::fprintf(stderr, "skyhop: --time-limit needs a positive number of seconds\n");
                exitCode = 2;
                return false;
            }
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
    // Progress lives where SDL says this user's data belongs, headless or not, so a bot run
    // and the windowed game see the same saved game.
    if (opt.dataDir.empty()) {
        if (std::string sdlDir = platform::sdlUserDataDir(); !sdlDir.empty()) dataDir = sdlDir;
    }
    rt.setPrefs(std::make_unique<engine::SqlitePrefsStore>(dataDir + "/prefs.sqlite"));

    content::registerLandscapes(rt.scenes());
    content::registerAircraftLineup(rt.scenes());
    content::registerFlightRange(rt.scenes());
    content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
    if (!opt.printPrefs.empty()) {
        for (const std::string& k : opt.printPrefs)
            std::printf("%s=%d\n", k.c_str(), engine::Prefs::getInt(k));
        return 0;
    }
    // A level opened directly starts from what the menu would have written on a first run;
    // values given with --set-pref come after, so they win.
    if (opt.careerLevel > 0) content::CareerScene::writeFirstRunValues();
    for (const auto& [k, v] : opt.setPrefs)
        engine::Prefs::setInt(k, v);
    if (opt.careerLevel > 0) {
        // What the menu hands over when the player picks a career level.
        Keys::setmodedb(static_cast<int32_t>(state::GameMode::Career));
        Keys::setWhichLevel(state::kCareerLevels.first + opt.careerLevel - 1);
        const int32_t plane = Keys::currentplane();
        if (plane < state::kFirstAircraft || plane > state::kLastAircraft)
            Keys::setcurrentplane(state::kFirstAircraft);
        opt.scene = content::CareerScene::kSceneName;
    }
    std::string first = opt.scene.empty() ? state::kMenuSceneName : opt.scene;
    if (!rt.scenes().hasScene(first)) {
        std::fprintf(stderr, "skyhop: no scene named %s\n", first.c_str());
        return 2;
    }
    if (!opt.screenshot.empty() && (opt.headless || opt.frames < 0)) {
        std::fprintf(stderr, "skyhop: --screenshot needs a window and --frames N\n");
        return 2;
    }
    // The backend (its window, sound and Device) comes before the first scene, so the scene's
    // objects meet them.
    std::unique_ptr<engine::Backend> backend = makeBackend(opt);
    if (!backend->open(rt)) {
        engine::Log::error("skyhop: no window could be opened (is there a display?); try --headless");
        return 1;
    }
    // Ads come from the game's own house network; nothing leaves the machine.
    engine::AdSdk::install(
        std::make_unique<platform::HouseAdNetwork>(*platform::HouseAdConfig::preset(opt.ads)));
    rt.scenes().loadScene(first);

    if (opt.autopilot && opt.headless && opt.careerLevel > 0) {
        content::AutopilotResult r = content::HeadlessAutopilotRun::run(rt, opt.timeLimit);
        std::printf("%s\n", r.line(opt.careerLevel, Keys::TotalScore()).c_str());
        std::fflush(stdout);
        return r.completed ? 0 : 1;
    }
    if (opt.autopilot && first == content::kFlightRangeSceneName)
        content::RangeAutopilot::attach();
    else if (opt.autopilot)
        content::HeadlessAutopilotRun::attach();

    long long frames = opt.frames >= 0 ? opt.frames : (opt.headless ? kHeadlessFrames : -1);
    engine::runFrames(rt, *backend, frames);
    backend->close();
    return backend->exitStatus();
}
