// Cost of a landscape's life (beacons, lighthouse, waterfall, flocks, herds, the crashing
// scenery aircraft, clouds and rain all on) per frame: headless (the frame's components and
// particles only) and windowed at 1280x720 under a virtual display with software GL, each
// against the same landscape with its life switched off. Goal: >= 60 fps windowed on two
// cores. Run the windowed cases through bench/world_life.sh (it starts Xvfb). The headless
// case also reports the heap allocations a warm frame makes (the life should make none), and
// is measured once more with everything on as the headless program runs it (nobody watching:
// the purely visual motion left out).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <string>

#include "content/landscape/LandscapeCatalog.h"
#include "content/landscape/LandscapeScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "platform/sdl/WindowedPlatform.h"

using namespace engine;

namespace {

std::string landscapeAt(int i) {
    return content::LandscapeCatalog::names()[static_cast<size_t>(i)];
}

// The landscape's preview (the whole airfield in view) with every part of its life on: the
// level-0 spawners, and the weather a level would choose switched on by hand.
// `parts`: 0 the bare landscape, 1 its life without weather, 2 everything with clouds and rain.
void loadLandscape(Runtime& rt, const std::string& name, int parts) {
    const bool life = parts > 0;
    Log::setSink([](LogLevel, std::string_view) {});
    rt.setPrefs(std::make_unique<MemoryPrefsStore>());
    Prefs::setInt("WhichLevel", 0);
    RenderSettings::reset();
    content::registerLandscapes(rt.scenes());
    rt.scenes().loadScene(name);
    rt.advanceFrames(2, 1.0 / 60.0);
    GameObject* root = GameObject::find(name);
    GameObject* l = root ? root->child("Life") : nullptr;
    if (!l) return;
    if (!life) {
        l->setActive(false);
        for (GameObject* g : allGameObjects())
            if (!g->parent() && (g->name() == "Flock" || g->name() == "Herd")) g->setActive(false);
        return;
    }
    if (parts < 2) return;
    for (const char* part : {"Weather/Clouds", "Weather/Plane1Rain"})
        if (GameObject* g = l->child(part)) g->setActive(true);
}

void BM_LifeFrameHeadless(benchmark::State& state) {
    const std::string name = landscapeAt(static_cast<int>(state.range(0)));
    const int parts = static_cast<int>(state.range(1));
    const bool watched = state.range(2) != 0;
    state.SetLabel(name +
                   (parts == 0   ? " bare"
                    : parts == 1 ? " life, no weather"
                                 : " life and weather") +
                   (watched ? "" : ", nobody watching"));
    Runtime rt;
    // As the headless program runs (nobody watching), or as a test does (everything moves).
    rt.setWatched(watched);
    loadLandscape(rt, name, parts);
    for (int i = 0; i < 120; ++i) // past the spawners' start and the particles' first fill
        rt.runFrame(1.0 / 60.0);
    const long long before = bench::g_allocations.load();
    uint64_t frames = 0;
    for (auto _ : state) {
        rt.runFrame(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? double(bench::g_allocations.load() - before) / double(frames) : 0.0;
}
BENCHMARK(BM_LifeFrameHeadless)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {0, 1, 2}, {1}})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {2}, {0}})
    ->Unit(benchmark::kMicrosecond);

platform::WindowedOptions benchOptions() {
    platform::WindowedOptions o;
    o.window.width = 1280;
    o.window.height = 720;
    o.uncapped = true;
    o.audio = false;
    o.probeNetwork = false;
    return o;
}

void BM_LifeFrameWindowed(benchmark::State& state) {
    const std::string name = landscapeAt(static_cast<int>(state.range(0)));
    const int parts = static_cast<int>(state.range(1));
    state.SetLabel(name + (parts == 0 ? " bare" : parts == 1 ? " life, no weather" : " life and weather"));
    Runtime rt;
    platform::WindowedPlatform win(benchOptions());
    if (!win.open(rt)) {
        state.SkipWithError("no display (run under xvfb-run, see bench/world_life.sh)");
        return;
    }
    loadLandscape(rt, name, parts);
    for (int i = 0; i < 10; ++i) {
        win.step(1.0 / 60.0);
        win.present();
    }
    uint64_t frames = 0, triangles = 0;
    for (auto _ : state) {
        win.step(1.0 / 60.0);
        win.present();
        triangles += win.stats().triangles;
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["triangles_per_frame"] = frames ? double(triangles) / double(frames) : 0;
    win.close();
}
BENCHMARK(BM_LifeFrameWindowed)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
