// Simulated seconds per wall second of a whole headless autopilot run of career level 1 (scene
// build, landscape load, take-off, circuit, landing). Goal: at least 1000 on one core.
// flight_sim_s_per_wall_s counts the flying alone (from the first frame to the outcome), the
// per-step cost without the scene build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/autopilot/HeadlessAutopilotRun.h"
#include "content/career/CareerScene.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"

namespace {

void BM_CareerLevel1Autopilot(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    double simulated = 0.0, wall = 0.0, flying = 0.0;
    bool completed = true;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine::Runtime rt;
        rt.setWatched(false); // as the headless program: nobody sees this run
        rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
        content::registerLandscapes(rt.scenes());
        content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
        engine::Prefs::setInt("modedb", 0);
        engine::Prefs::setInt("WhichLevel", 0);
        engine::Prefs::setInt("currentplane", 1);
        rt.scenes().loadScene(content::CareerScene::kSceneNumber);
        auto takeOff = std::chrono::steady_clock::now();
        content::AutopilotResult r = content::HeadlessAutopilotRun::run(rt);
        auto end = std::chrono::steady_clock::now();
        completed = completed && r.completed;
        simulated += r.gameSeconds;
        flying += std::chrono::duration<double>(end - takeOff).count();
        wall += std::chrono::duration<double>(end - start).count();
    }
    state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0.0;
    state.counters["flight_sim_s_per_wall_s"] = flying > 0 ? simulated / flying : 0.0;
    state.counters["completed"] = completed ? 1 : 0;
}
BENCHMARK(BM_CareerLevel1Autopilot)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
