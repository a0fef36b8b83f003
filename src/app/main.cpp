// skyhop: the program. Reads the command line, picks the backends, registers the scenes and
// runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ArgNumbers.h"
#include "app/ReplaySession.h"
#include "app/DesktopSettings.h"
#include "app/StartupServices.h"
#include "app/WindowStack.h"
#include "content/autopilot/HeadlessAutopilotRun.h"
#include "content/autopilot/RangeAutopilot.h"
#include "content/career/CareerScene.h"
#include "content/race/RaceScene.h"
#include "content/replay/ReplayPlayer.h"
#include "content/rescue/RescueScene.h"
#include "content/flightrange/FlightRange.h"
#include "content/landscape/LandscapeScenes.h"
#include "content/menu/MenuActionDriver.h"
#include "content/menu/MenuScene.h"
#include "content/notices/MessageScreen.h"
#include "content/notices/SaveStatusNotice.h"
#include "content/notices/ScreenshotNotice.h"
#include "content/levels/LevelTableFolder.h"
#include "content/levels/LevelTableLoader.h"
#include "content/showcase/AircraftLineup.h"
#include "content/startup/StartupScene.h"
#include "engine/core/Log.h"
#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderQuality.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/services/AdSdk.h"
#include "game/menu/MainMenu.h"
#include "game/state/DevMode.h"
#include "game/state/Keys.h"
#include "game/state/LevelIndex.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/UserDataDir.h"
#include "platform/sdl/PicturesDir.h"
#include "platform/sdl/WindowedPlatform.h"

namespace {

struct Options {
    bool headless = false;
    bool version = false; // --version: print it and the level tables in use, then exit
    long long frames = -1;
    std::string dataDir;
    std::string levelsDir; // --levels DIR: the level tables' folder
    std::string scene;
    std::string screenshot; // with --frames: a PNG of the last frame (windowed)
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool uncapped = false;
    float renderScale = 0.0f;             // 0: chosen by the frame time
    int levelMode = -1;                   // --level MODE:N: 0 career, 1 race, 2 rescue
    int levelIndex = -1;                  // the level index of that level
    int shownLevel = 0;                   // N
    std::vector<std::string> menuActions; // --menu-action A,B,C
    bool autopilot = false;
    double timeLimit = 900.0; // game seconds before a headless autopilot run gives up
    std::vector<std::pair<std::string, int>> setPrefs; // --set-pref KEY=VALUE, before the first scene
    std::vector<std::string> printPrefs;               // --print-pref KEY: print and exit
    std::string ads;            // --ads: how the house-ad network behaves (empty: by the backend)
    std::string record, replay; // --record FILE, --replay FILE
    app::StartupOptions startup;
};

void printHelp() {
    std::printf("skyhop %s - an arcade airplane game\n\n"
                "usage: skyhop [options]\n"
                "  --headless        run without a window or sound (tests, bots)\n"
                "  --frames N        stop after N frames\n"
                "  --data-dir DIR    keep saved progress in DIR instead of the per-user folder\n"
                "  --levels DIR      read the level tables (career.json, race.json, ...) from DIR\n"
                "  --scene NAME      open the named scene directly\n"
                "  --width W         window width in pixels (1280)\n"
                "  --height H        window height in pixels (720)\n"
                "  --fullscreen      start full screen (F11 or Alt+Enter toggles)\n"
                "  --render-scale S  draw the 3D picture at S (0.6 to 1) of its size; auto (the\n"
                "                    default) lowers it while frames take too long\n"
                "  --uncapped        no pacing and no vsync, every frame 1/60 s of game time\n"
                "                    (measuring the renderer: the log gives the frame times from\n"
                "                    the fifth second on)\n"
                "  --screenshot PATH with --frames N: save the last frame as a PNG\n"
                "  --level MODE:N    open a level directly: career:1..25, race:1..11, rescue:1..10\n"
                "  --menu-action L   press the named buttons of list L (comma separated) in order,\n"
                "                    as a player would; ?NAME waits for an object to show,\n"
                "                    @wait:S waits S seconds, @autopilot flies the open level\n"
                "  --autopilot       let the autopilot fly the level; with --headless it runs flat\n"
                "                    out and prints the outcome (exit status 0 only when completed)\n"
                "  --time-limit S    game seconds before a headless autopilot run gives up (900)\n"
                "  --set-pref K=V    store the whole number V under the key K before starting\n"
                "  --print-pref K    print K=value from the saved progress and exit\n"
                "  --ads MODE        the game's own house ads: always-fill (the default with a\n"
                "                    window), flaky (slow, often empty or failing) or off (nothing\n"
                "                    ever loads; the default with --headless, so bots fly undisturbed)\n"
                "  --lang CODE       show the game in this language instead of the desktop's\n"
                "                    (en zh es de fr pt tr ja ar ko id th it; others keep English)\n"
                "  --consent-region CC  the country whose privacy rules apply (DE, US, CN ...);\n"
                "                    also SKYHOP_CONSENT_REGION; by default the locale's\n"
                "  --quality N       start at quality level 0, 1 or 2 (the first scene may change it)\n"
                "  --show-fps        draw a frame counter along the bottom edge\n"
                "  --record FILE     write the run's inputs to FILE, to be played again\n"
                "  --replay FILE     play a recorded run again (in the window, or with --headless)\n"
                "  --dev             developer mode: the scenes' test spawners and preview keys answer\n"
                "  --memory MB       act as a machine with this much memory (its rendering size,\n"
                "                    frame rate and quality level come from it in the first scene)\n"
                "  --help            show this text\n"
                "  --version         print the version and the folder of the level tables it reads\n",
                SKYHOP_VERSION);
}

// A headless run without --frames is a smoke run: ten game seconds.
constexpr long long kHeadlessFrames = 600;

// This program's own file, so the level tables are found next to it wherever it was put.
std::string programPath(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.string();
    return argv0 ? argv0 : "";
}

// The first level table of the registered modes that is refused, as its error text; empty
// when every one loads.
std::string refusedLevelTable(const engine::SceneManager& scenes) {
    const std::pair<int32_t, const char*> tables[] = {{state::kCareerScene, "career.json"},
                                                      {state::kRaceScene, "race.json"},
                                                      {state::kRescueScene, "rescue.json"}};
    for (const auto& [scene, file] : tables) {
        if (!scenes.hasScene(scene)) continue;
        content::LevelTableResult r = content::loadLevelTable(content::LevelTableFolder::table(file));
        if (!r.ok()) return r.error.text();
    }
    return {};
}

std::unique_ptr<engine::Backend> makeBackend(const Options& opt);

// The end of a headless run: the save is closed (whatever changed is written), the output is
// flushed, and the process leaves without taking its scenes apart object by object first.
// Nothing was shown and nothing is written on the way down, so that would only return memory
// the system takes back at once (it was a tenth of a short run).
[[noreturn]] void endHeadlessRun(engine::Runtime& rt, int status) {
    rt.setPrefs(nullptr);
    std::fflush(nullptr);
    std::_Exit(status);
}

// "career-3" in a level scene (the level the store says is flown), else the scene's name.
std::string screenshotLevelName(engine::Runtime& rt) {
    const engine::Scene& scene = rt.scenes().activeScene();
    static const char* const kModeNames[] = {"career", "race", "rescue"};
    for (state::GameMode m : {state::GameMode::Career, state::GameMode::Race, state::GameMode::Rescue}) {
        if (scene.buildIndex != state::sceneNumber(m)) continue;
        const state::LevelRange r = state::levelRange(m);
        const int32_t level = engine::Prefs::getInt(Keys::selectedLevelKey(m));
        if (!r.contains(level)) break;
        return std::string(kModeNames[static_cast<int>(m)]) + "-" + std::to_string(level - r.first + 1);
    }
    return scene.name;
}

// A refused level table ends the program before anything is played, with status 2; in a
// window the player reads why for a few seconds first.
int refuseToStart(engine::Runtime& rt, const Options& opt, const std::string& why) {
    engine::Log::error(engine::Log::cat("skyhop: a level table was refused: ", why));
    if (opt.headless) return 2;
    std::unique_ptr<engine::Backend> backend = makeBackend(opt);
    if (!backend || !backend->open(rt)) return 2;
    content::MessageScreen::registerScene(rt.scenes(), "The level tables could not be read", why);
    rt.scenes().loadScene(content::MessageScreen::kSceneName);
    constexpr long long kShownFrames = 6 * 60;
    engine::runFrames(rt, *backend, opt.frames >= 0 ? opt.frames : kShownFrames);
    backend->close();
    return 2;
}

// Null when a window was asked for and the window module cannot be loaded (logged).
std::unique_ptr<engine::Backend> makeBackend(const Options& opt) {
    if (opt.headless) return std::make_unique<platform::HeadlessPlatform>();
    const app::WindowStack* stack = app::windowStack();
    if (!stack) return nullptr;
    platform::WindowedOptions w;
    w.window.width = opt.width;
    w.window.height = opt.height;
    w.window.fullScreen = opt.fullscreen;
    w.frames = opt.frames;
    w.screenshotPath = opt.screenshot;
    w.uncapped = w.fixedStep = opt.uncapped;
    w.dynamicResolution = opt.renderScale <= 0.0f;
    w.fixedScale = opt.renderScale > 0.0f ? opt.renderScale : 1.0f;
    return stack->makeBackend(w);
}

// "career:3" -> mode 0, level index 2; "race:1" -> 1, 25; "rescue:10" -> 2, 46.
bool parseLevel(std::string_view v, Options& o) {
    struct Mode {
        const char* prefix;
        state::GameMode mode;
    };
    for (const Mode& m : {Mode{"career:", state::GameMode::Career}, Mode{"race:", state::GameMode::Race},
                          Mode{"rescue:", state::GameMode::Rescue}}) {
        const std::string_view prefix = m.prefix;
        if (v.substr(0, prefix.size()) != prefix) continue;
        const state::LevelRange r = state::levelRange(m.mode);
        const auto n = app::wholeNumber(v.substr(prefix.size()), 1, r.count());
        if (!n) return false;
        o.levelMode = static_cast<int>(m.mode);
        o.levelIndex = r.first + static_cast<int>(*n) - 1;
        o.shownLevel = static_cast<int>(*n);
        return true;
    }
    return false;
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
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = value("--frames");
            auto n = v ? app::wholeNumber(v, 0, std::numeric_limits<int64_t>::max()) : std::nullopt;
            if (!n) {
                std::fprintf(stderr, "skyhop: --frames needs a whole number of frames\n");
                exitCode = 2;
                return false;
            }
            o.frames = *n;
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v || !*v) {
                // An empty folder would quietly mean the player's real save.
                if (v) std::fprintf(stderr, "skyhop: --data-dir needs a folder\n");
                exitCode = 2;
                return false;
            }
            o.dataDir = v;
        } else if (a == "--levels") {
            const char* v = value("--levels");
            if (!v || !*v) {
                if (v) std::fprintf(stderr, "skyhop: --levels needs a folder\n");
                exitCode = 2;
                return false;
            }
            o.levelsDir = v;
        } else if (a == "--scene") {
            const char* v = value("--scene");
            if (!v || !*v) {
                if (v) std::fprintf(stderr, "skyhop: --scene needs a scene name\n");
                exitCode = 2;
                return false;
            }
            o.scene = v;
        } else if (a == "--width" || a == "--height") {
            const char* v = value(a == "--width" ? "--width" : "--height");
            auto n = v ? app::wholeNumber(v, 64, 16384) : std::nullopt;
            if (!n) {
                std::fprintf(stderr, "skyhop: %s needs a size in pixels (64 to 16384)\n", argv[i - 1]);
                exitCode = 2;
                return false;
            }
            (a == "--width" ? o.width : o.height) = static_cast<int>(*n);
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
            if (!parseLevel(v ? v : "", o)) {
                std::fprintf(stderr, "skyhop: --level needs career:N (1 to 25), race:N (1 to 11) or rescue:N "
                                     "(1 to 10)\n");
                exitCode = 2;
                return false;
            }
        } else if (a == "--menu-action") {
            const char* v = value("--menu-action");
            std::string error;
            if (!v || !content::MenuActionDriver::parse(v, o.menuActions, error)) {
                std::fprintf(stderr,
                             "skyhop: --menu-action needs a comma-separated list of button names: %s\n",
                             error.c_str());
                exitCode = 2;
                return false;
            }
        } else if (a == "--set-pref") {
            const char* v = value("--set-pref");
            std::string_view kv = v ? v : "";
            size_t eq = kv.find('=');
            auto n = eq == std::string_view::npos
                         ? std::nullopt
                         : app::wholeNumber(kv.substr(eq + 1), std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max());
            if (eq == 0 || !n) {
                std::fprintf(stderr, "skyhop: --set-pref needs KEY=WHOLE_NUMBER (a 32-bit whole number)\n");
                exitCode = 2;
                return false;
            }
            o.setPrefs.emplace_back(std::string(kv.substr(0, eq)), static_cast<int>(*n));
        } else if (a == "--print-pref") {
            const char* v = value("--print-pref");
            if (!v || !*v) {
                if (v) std::fprintf(stderr, "skyhop: --print-pref needs a key\n");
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
            auto t = v ? app::positiveSeconds(v) : std::nullopt;
            if (!t) {
                std::fprintf(stderr, "skyhop: --time-limit needs a positive number of seconds\n");
                exitCode = 2;
                return false;
            }
            o.timeLimit = *t;
        } else if (a == "--lang" || a == "--consent-region" || a == "--quality" || a == "--memory") {
            const std::string opt(a);
            const char* v = value(opt.c_str());
            std::string err = opt + " needs a value";
            bool ok = false;
            if (v && opt == "--lang") {
                engine::SystemLanguage l{};
                if ((ok = app::parseLanguage(v, l, err))) o.startup.language = l;
            } else if (v && opt == "--consent-region") {
                std::string r;
                if ((ok = app::parseRegion(v, r, err))) o.startup.consentRegion = r;
            } else if (v && opt == "--quality") {
                int q = 0;
                if ((ok = app::parseQuality(v, q, err))) o.startup.quality = q;
            } else if (v) {
                int mb = 0;
                if ((ok = app::parseMemory(v, mb, err))) o.startup.memoryMB = mb;
            }
            if (!ok) {
                std::fprintf(stderr, "skyhop: %s\n", err.c_str());
                exitCode = 2;
                return false;
            }
        } else if (a == "--uncapped") {
            o.uncapped = true;
        } else if (a == "--render-scale") {
            const char* v = value("--render-scale");
            if (!v) {
                exitCode = 2;
                return false;
            }
            const std::string_view sv = v;
            if (sv == "auto") {
                o.renderScale = 0.0f;
            } else {
                char* end = nullptr;
                const float f = std::strtof(v, &end);
                if (end == v || *end != '\0' || !(f >= 0.6f && f <= 1.0f)) {
                    std::fprintf(stderr, "skyhop: --render-scale needs auto or a number from 0.6 to 1\n");
                    exitCode = 2;
                    return false;
                }
                o.renderScale = f;
            }
        } else if (a == "--record" || a == "--replay") {
            const std::string opt(a);
            const char* v = value(opt.c_str());
            if (!v || !*v) {
                if (v) std::fprintf(stderr, "skyhop: %s needs a file\n", opt.c_str());
                exitCode = 2;
                return false;
            }
            (opt == "--record" ? o.record : o.replay) = v;
        } else if (a == "--show-fps") {
            o.startup.showFps = true;
        } else if (a == "--dev") {
            DevMode::enabled = true;
        } else {
            std::fprintf(stderr, "skyhop: unknown option %s (see --help)\n", argv[i]);
            exitCode = 2;
            return false;
        }
    }
    return true;
}

const char* const kModeNames[] = {"career", "race", "rescue"};

// --replay: the run starts as it was recorded; what is given now decides only how it is shown.
bool takeReplayOptions(Options& opt, app::ReplaySession& session) {
    std::string error;
    if (!opt.record.empty())
        error = "--record and --replay do not go together";
    else if (!opt.setPrefs.empty() || !opt.menuActions.empty() || opt.autopilot)
        error = "a replay brings its own --set-pref, --menu-action and --autopilot";
    else if (session.load(opt.replay, error)) {
        std::vector<std::string> args = session.recordedArgs();
        std::vector<char*> argv{const_cast<char*>("skyhop")};
        for (std::string& a : args)
            argv.push_back(a.data());
        Options rec;
        int code = 0;
        auto level = [](const Options& o) {
            return o.levelMode < 0 ? std::string("no level")
                                   : kModeNames[o.levelMode] + (":" + std::to_string(o.shownLevel));
        };
        if (!parse(static_cast<int>(argv.size()), argv.data(), rec, code))
            error = "its command line is not understood";
        else if (opt.levelMode >= 0 && (opt.levelMode != rec.levelMode || opt.levelIndex != rec.levelIndex))
            error = "it is a replay of " + level(rec) + ", not of " + level(opt);
        else {
            rec.headless = opt.headless;
            rec.dataDir = opt.dataDir;
            rec.levelsDir = opt.levelsDir;
            rec.frames = opt.frames;
            rec.screenshot = opt.screenshot;
            rec.fullscreen = opt.fullscreen;
            rec.replay = opt.replay;
            opt = rec;
        }
    }
    if (error.empty()) return true;
    std::fprintf(stderr, "skyhop: the replay %s is refused: %s\n", opt.replay.c_str(), error.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    int exitCode = 0;
    if (!parse(argc, argv, opt, exitCode)) return exitCode;
    app::ReplaySession session;
    if (!opt.replay.empty() && !takeReplayOptions(opt, session)) return 2;

    engine::Runtime rt;
    content::LevelTableFolder::set(
        opt.levelsDir.empty() ? content::LevelTableFolder::find(programPath(argv[0])) : opt.levelsDir);
    if (std::string why;
        session.replaying() && !session.matchesProgram(content::LevelTableFolder::current(), why)) {
        std::fprintf(stderr, "skyhop: the replay %s is refused: %s\n", opt.replay.c_str(), why.c_str());
        return 2;
    }
    if (opt.version) {
        // Which tables a build reads depends on where it was put: say so, for bug reports.
        std::printf("skyhop %s\nlevel tables: %s\n", SKYHOP_VERSION,
                    content::LevelTableFolder::current().c_str());
        return 0;
    }
    // Before anything is made for the save: a file that cannot be written stops here.
    if (std::string why;
        !opt.record.empty() && !session.record(rt, opt.record, app::ReplaySession::recordableArgs(argc, argv),
                                               opt.headless, content::LevelTableFolder::current(), why)) {
        std::fprintf(stderr, "skyhop: --record: %s\n", why.c_str());
        return 2;
    }
    std::string dataDir = opt.dataDir.empty() ? platform::defaultUserDataDir() : opt.dataDir;
    // Progress lives where SDL says this user's data belongs, headless or not, so a bot run
    // and the windowed game see the same saved game.
    if (opt.dataDir.empty()) {
        if (const app::WindowStack* stack = app::windowStack())
            if (std::string sdlDir = stack->userDataDir(); !sdlDir.empty()) dataDir = sdlDir;
    }

    content::StartupScene::registerScene(rt.scenes());
    content::registerLandscapes(rt.scenes());
    content::registerAircraftLineup(rt.scenes());
    content::registerFlightRange(rt.scenes());
    content::MenuScene::registerScene(rt.scenes());
    content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
    content::RaceScene::registerScenes(rt.scenes(), content::RaceScene::defaultRaceTable());
    content::RescueScene::registerScenes(rt.scenes(), content::RescueScene::defaultRescueTable());
    // Every table is checked before anything runs: a refused one stops the program here rather
    // than letting it fly an empty scene. The save is not touched.
    if (opt.printPrefs.empty())
        if (std::string why = refusedLevelTable(rt.scenes()); !why.empty())
            return refuseToStart(rt, opt, why);
    // What the run was started with (a replay's recorded run, not the backend it is shown on).
    const bool headlessRun = session.replaying() ? session.recordedHeadless() : opt.headless;
    // Without a window nothing is ever seen: the purely visual motion is left out.
    rt.setWatched(!opt.headless);
    rt.setPrefs(
        session.prefs([&] { return std::make_unique<engine::SqlitePrefsStore>(dataDir + "/prefs.sqlite"); }));
    if (!opt.printPrefs.empty()) {
        for (const std::string& k : opt.printPrefs)
            std::printf("%s=%d\n", k.c_str(), engine::Prefs::getInt(k));
        return 0;
    }
    // The player's controls and desktop settings (controls.ini beside the save, and the store).
    const engine::ControlsConfig controls = app::DesktopSettings::load(dataDir);
    app::DesktopSettings::apply(controls);
    opt.fullscreen = opt.fullscreen || controls.fullScreen;
    opt.startup.showFps = opt.startup.showFps || controls.showFps;
    // A level opened directly meets the store a player would bring from the menu: the menu's
    // first start has happened (it always has before any level), values given with --set-pref
    // come next, then exactly what the menu's load operation for that mode writes.
    const bool directLevel = opt.levelMode >= 0;
    if (directLevel) MainMenu::writeFirstStartValues();
    for (const auto& [k, v] : opt.setPrefs)
        engine::Prefs::setInt(k, v);
    if (directLevel) {
        const auto mode = static_cast<state::GameMode>(opt.levelMode);
        Keys::setrespawnvalue(0);
        engine::Prefs::setInt(Keys::selectedLevelKey(mode), opt.levelIndex);
        Keys::setmodedb(opt.levelMode);
        if (!rt.scenes().hasScene(state::sceneNumber(mode))) {
            std::fprintf(stderr, "skyhop: this build has no %s levels yet\n",
                         opt.levelMode == 1 ? "race" : "rescue");
            return 2;
        }
    }
    // The program opens on the first scene (splash, consent, profile); --scene and --level go
    // straight past it.
    std::string first = opt.scene.empty() ? content::StartupScene::kSceneName : opt.scene;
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
    if (!backend || !backend->open(rt)) {
        engine::Log::error("skyhop: no window could be opened (is there a display?); try --headless");
        return 1;
    }
    // The player's render scale draws the 3D picture smaller than the window (the HUD stays
    // sharp); the first scene's memory table may lower it further on a small machine.
    if (!opt.headless && controls.renderScale < 1.0f)
        engine::RenderQuality::setRenderSize(
            static_cast<int>(static_cast<float>(opt.width) * controls.renderScale),
            static_cast<int>(static_cast<float>(opt.height) * controls.renderScale));
    // Ads come from the game's own house network; nothing leaves the machine.
    engine::AdSdk::install(std::make_unique<platform::HouseAdNetwork>(*platform::HouseAdConfig::preset(
        // The network answers from a thread of its own, at no frame a replay could repeat.
        !opt.ads.empty() ? opt.ads : (headlessRun || session.active() ? "off" : "always-fill"))));
    app::installStartupServices(opt.startup, dataDir, !headlessRun);
    // Over every scene: the player is told when progress stops being saved.
    if (!headlessRun) content::SaveStatusNotice::attach();
    // F12: a picture into the player's pictures folder, named by date and level.
    if (!opt.headless) {
        const std::string pictures = platform::picturesDir(platform::picturesEnvironment());
        engine::Backend* b = backend.get();
        content::ScreenshotNotice::attach(
            pictures.empty() ? "" : pictures + "/Skyhop",
            [b](std::string path, std::function<void(bool)> done) {
                b->takeScreenshot(std::move(path), std::move(done));
            },
            [&rt] { return screenshotLevelName(rt); });
    }
    if (directLevel)
        rt.scenes().loadScene(state::sceneNumber(static_cast<state::GameMode>(opt.levelMode)));
    else
        rt.scenes().loadScene(first);

    if (session.replaying()) {
        const bool outcome = opt.autopilot && headlessRun && directLevel && opt.menuActions.empty();
        const int status = session.play(rt, *backend, opt.frames,
                                        outcome ? kModeNames[opt.levelMode] : nullptr, opt.shownLevel);
        backend->close();
        return status;
    }

    if (!opt.menuActions.empty() && opt.headless) {
        // Flat out until the list is done or fails (a failure also when time runs out).
        engine::Ref<content::MenuActionDriver> d(&content::MenuActionDriver::attach(opt.menuActions));
        double seconds = 0.0;
        while (d && d->state() == content::MenuActionDriver::State::Running && seconds < opt.timeLimit * 3) {
            rt.runFrame(content::HeadlessAutopilotRun::kFrameSeconds);
            seconds += content::HeadlessAutopilotRun::kFrameSeconds;
        }
        // A few more frames let the last press take effect (a scene load, a purchase).
        for (int i = 0; i < 10; ++i)
            rt.runFrame(content::HeadlessAutopilotRun::kFrameSeconds);
        const bool done = d && d->state() == content::MenuActionDriver::State::Done;
        std::printf("%s\n", d ? d->line().c_str() : "menu-action=failed (driver gone)");
        std::fflush(stdout);
        backend->close();
        return done ? 0 : 1;
    }
    if (!opt.menuActions.empty()) content::MenuActionDriver::attach(opt.menuActions);

    if (opt.autopilot && opt.headless && directLevel) {
        content::AutopilotResult r = content::HeadlessAutopilotRun::run(rt, opt.timeLimit);
        // A recorded run says where it ended to the last bit, as its replay will.
        if (session.active()) std::printf("%s\n", content::finalPositionLine().c_str());
        std::printf("%s\n", r.line(kModeNames[opt.levelMode], opt.shownLevel, Keys::TotalScore()).c_str());
        std::fflush(stdout);
        if (!session.active()) endHeadlessRun(rt, r.completed ? 0 : 1);
        return r.completed ? 0 : 1;
    }
    if (!opt.menuActions.empty()) {
        // The list says when the autopilot takes over (@autopilot).
    } else if (opt.autopilot && first == content::kFlightRangeSceneName)
        content::RangeAutopilot::attach();
    else if (opt.autopilot)
        content::HeadlessAutopilotRun::attach();

    long long frames = opt.frames >= 0 ? opt.frames : (opt.headless ? kHeadlessFrames : -1);
    engine::runFrames(rt, *backend, frames);
    if (session.active()) std::printf("%s\n", content::finalPositionLine().c_str());
    backend->close();
    if (opt.headless && !session.active()) endHeadlessRun(rt, backend->exitStatus());
    return backend->exitStatus();
}
