// A Next reload of the career scene, headless, on the career's own progression: from the
// request (what the mission-complete window's Next does: the next level stored, the scene
// loaded asynchronously) to the first frame with the next level's landscape live. Frames are
// stepped as fast as they go, so the game's own waits (the loading screen's seconds) are not in
// the figure, only the work. Goal: <= 20 ms a reload on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "content/career/CareerScene.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "game/missions/Level.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60.0;

// Frames until a landscape other than `before` is live; false when none comes within ten seconds.
bool runUntilNewLandscape(engine::Runtime& rt, const engine::Ref<Level>& before, int& frames) {
    frames = 0;
    while (frames < 600) {
        rt.runFrame(kStep);
        ++frames;
        if (Level::instance && (!before || Level::instance.get() != before.get())) return true;
    }
    return false;
}

void BM_CareerNextReload(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    engine::Runtime rt;
    rt.setPrefs(std::make_unique<engine::MemoryPrefsStore>());
    content::registerLandscapes(rt.scenes());
    content::CareerScene::registerScenes(rt.scenes(), content::CareerScene::defaultCareerTable());
    engine::Prefs::setInt("modedb", 0);
    engine::Prefs::setInt("WhichLevel", 0);
    engine::Prefs::setInt("currentplane", 1);
    rt.scenes().loadScene(content::CareerScene::kSceneNumber);
    int frames = 0;
    if (!runUntilNewLandscape(rt, {}, frames)) {
        state.SkipWithError("career level 1 never showed its landscape");
        return;
    }
    int level = 0;
    double worst = 0, total = 0;
    int reloads = 0, framesTotal = 0;
    for (auto _ : state) {
        level = level + 1 < 25 ? level + 1 : 1; // levels 2 to 25, then round again
        engine::Prefs::setInt("WhichLevel", level);
        const engine::Ref<Level> before = Level::instance;
        const auto t0 = Clock::now();
        rt.scenes().loadSceneAsync(content::CareerScene::kSceneNumber);
        const bool ok = runUntilNewLandscape(rt, before, frames);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        if (!ok) {
            state.SkipWithError("a reloaded level never showed its landscape");
            return;
        }
        state.SetIterationTime(s);
        worst = std::max(worst, s);
        total += s;
        framesTotal += frames;
        ++reloads;
    }
    state.counters["worst_ms"] = worst * 1000.0;
    state.counters["mean_ms"] = reloads ? total * 1000.0 / reloads : 0.0;
    state.counters["frames"] = reloads ? static_cast<double>(framesTotal) / reloads : 0.0;
}
BENCHMARK(BM_CareerNextReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(24);

} // namespace

BENCHMARK_MAIN();
