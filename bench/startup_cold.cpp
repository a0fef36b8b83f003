// Cold start to the first interactive menu frame: a fresh runtime, the window and GL (windowed
// case), scene 0 built and started, the menu loaded asynchronously and drawn once. The splash's
// designer delay is set to 0, so what is measured is the work, not the wait. A returning player
// (no profile window, no dialogs). Goal: <= 0.5 s under the virtual display on software GL.
// Run the windowed case through bench/startup_cold.sh (it starts Xvfb).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/menu/MenuScene.h"
#include "content/startup/ConsentDialogScreen.h"
#include "content/startup/StartupScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/FakeConsentService.h"
#include "game/startup/SplashScript.h"
#include "platform/sdl/WindowedPlatform.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

void returningPlayer(Runtime& rt) {
    rt.setPrefs(std::make_unique<MemoryPrefsStore>());
    for (const char* k : {"FTStart", "policyshow", "planesss", "FT", "Oncetimeon"})
        Prefs::setInt(k, 1);
    Prefs::setInt("currentplane", 1);
    FakeConsentService::install().status = ConsentStatus::NotRequired;
    ConsentDialog::install(std::make_unique<content::ConsentDialogScreen>());
    content::StartupScene::registerScene(rt.scenes());
    content::MenuScene::registerScene(rt.scenes());
    rt.scenes().loadScene(content::StartupScene::kSceneName);
    if (auto* s = GameObject::findObjectOfType<SplashScript>()) s->TimeDelay = 0;
}

// Frames until the menu is the active scene, then the frame that draws it.
int framesToMenu(Runtime& rt, platform::WindowedPlatform* win) {
    int frames = 0;
    auto frame = [&] {
        if (win) {
            win->step(1.0 / 60.0);
            win->present();
        } else {
            rt.runFrame(1.0 / 60.0);
        }
        ++frames;
    };
    while (rt.scenes().activeScene().name != content::MenuScene::kSceneName && frames < 600)
        frame();
    frame();
    if (win) win->capture(); // read back: the frame is really drawn
    return frames;
}

} // namespace

static void BM_ColdStartToMenuWindowed(benchmark::State& state) {
    int frames = 0;
    double open = 0, build = 0, run = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Runtime rt;
        platform::WindowedOptions o;
        o.uncapped = true;
        o.audio = false;
        o.probeNetwork = false;
        platform::WindowedPlatform win(o);
        if (!win.open(rt)) {
            state.SkipWithError("no display (run under xvfb-run, see bench/startup_cold.sh)");
            return;
        }
        const auto t1 = Clock::now();
        returningPlayer(rt);
        const auto t2 = Clock::now();
        frames = framesToMenu(rt, &win);
        const auto t3 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
        open += std::chrono::duration<double, std::milli>(t1 - t0).count();
        build += std::chrono::duration<double, std::milli>(t2 - t1).count();
        run += std::chrono::duration<double, std::milli>(t3 - t2).count();
        win.close();
    }
    state.counters["frames"] = frames;
    state.counters["window_ms"] = benchmark::Counter(open, benchmark::Counter::kAvgIterations);
    state.counters["scene0_ms"] = benchmark::Counter(build, benchmark::Counter::kAvgIterations);
    state.counters["to_menu_ms"] = benchmark::Counter(run, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ColdStartToMenuWindowed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

static void BM_ColdStartToMenuHeadless(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Runtime rt;
        FakeDevice::install();
        returningPlayer(rt);
        frames = framesToMenu(rt, nullptr);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ColdStartToMenuHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

BENCHMARK_MAIN();
