// A race frame with every opponent flying and sensing (the longest race, three opponents on
// their routes, the player's aircraft in flight), and the simulated seconds per wall second of
// a whole headless autopilot race. Goal: at least 1000 simulated s per wall s on one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/autopilot/HeadlessAutopilotRun.h"
#include "content/landscape/LandscapeScenes.h"
#include "content/race/RaceScene.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "game/missions/manager2.h"
#include "game/traffic/TrafficController.h"

namespace {

// Loads race number `shown`, counted from 1, into a new runtime. The order matters: the preference
// store goes in before the values are written, and the scenes are registered and the values set
// before `loadScene`.
void openRace(engine::Runtime& rt, int shown) {
    rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
    content::registerLandscapes(rt.scenes());
    content::RaceScene::registerScenes(rt.scenes(), content::RaceScene::defaultRaceTable());
    engine::Prefs::setInt("modedb", 1);
    // `shown` 1 gives `kFirstLevel` itself and 11 gives `kFirstLevel + 10`.
    engine::Prefs::setInt("RWhichLevel", content::RaceScene::kFirstLevel + shown - 1);
    engine::Prefs::setInt("currentplane", 1);
    engine::Prefs::setInt("Sound", 1);
    rt.scenes().loadScene(content::RaceScene::kSceneNumber);
}

void BM_RaceFrameAllOpponents(benchmark::State& state) {
    // Log messages are thrown away, so writing them adds nothing to the timed frames.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    engine::Runtime rt;
    openRace(rt, 11);
    rt.advanceSeconds(6.5, content::HeadlessAutopilotRun::kFrameSeconds);
    if (manager2::instance) manager2::instance->letsplay();
    rt.advanceSeconds(8.0, content::HeadlessAutopilotRun::kFrameSeconds); // past "GO"
    // Counted once before timing starts, so the counter shows who was enabled at the first timed
    // frame, not at the last.
    int flying = 0;
    for (auto* f : engine::GameObject::findObjectsOfType<TrafficController>())
        flying += f->enabled ? 1 : 0;
    // The race runs on from one iteration to the next, so the average covers successive moments of
    // the flight.
    for (auto _ : state)
        rt.runFrame(content::HeadlessAutopilotRun::kFrameSeconds);
    state.counters["opponents"] = flying;
}
BENCHMARK(BM_RaceFrameAllOpponents)->Unit(benchmark::kMicrosecond);

// Each iteration builds its own runtime and loads the scene, so setup is part of both the reported
// time and `wall`. `wall` is read before `rt` is destroyed and so leaves teardown out.
void BM_WholeRaceAutopilot(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    double simulated = 0.0, wall = 0.0;
    bool completed = true;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine::Runtime rt;
        openRace(rt, static_cast<int>(state.range(0)));
        content::AutopilotResult r = content::HeadlessAutopilotRun::run(rt);
        // One unfinished run turns the counter to 0 for good.
        completed = completed && r.completed;
        simulated += r.gameSeconds;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // A ratio of totals: 300 simulated seconds over 0.3 wall seconds gives 1000.
    state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0.0;
    state.counters["completed"] = completed ? 1 : 0;
}
BENCHMARK(BM_WholeRaceAutopilot)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
