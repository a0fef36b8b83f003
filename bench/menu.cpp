// The menu scene: building it, one frame of it (no rendering: the logic of every component on
// it, the UI event routing and the orbit camera), and the time from the end of the menu's own
// 2 s delay after FLY to a career level that is ready to play (its scene and landscape loaded,
// the aircraft on the runway). Goals: a frame well under 1 ms; menu to level ready <= 0.3 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/career/CareerScene.h"
#include "content/landscape/LandscapeScenes.h"
#include "content/menu/MenuScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "game/menu/MainMenu.h"
#include "game/missions/manager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::unique_ptr<engine::Runtime> menuRuntime() {
    auto rt = std::make_unique<engine::Runtime>();
    rt->setPrefs(std::make_unique<engine::MemoryPrefsStore>());
    content::registerLandscapes(rt->scenes());
    content::MenuScene::registerScene(rt->scenes());
    content::CareerScene::registerScenes(rt->scenes(), content::CareerScene::defaultCareerTable());
    return rt;
}

void BM_MenuBuild(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = menuRuntime();
        state.ResumeTiming();
        rt->scenes().loadScene(content::MenuScene::kSceneNumber);
        rt->runFrame(kFrame);
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuBuild)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    auto rt = menuRuntime();
    rt->scenes().loadScene(content::MenuScene::kSceneNumber);
    rt->advanceSeconds(4.0, kFrame); // past the loading screen
    for (auto _ : state)
        rt->runFrame(kFrame);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

void BM_MenuToLevelReady(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    double worst = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = menuRuntime();
        rt->scenes().loadScene(content::MenuScene::kSceneNumber);
        rt->advanceSeconds(4.0, kFrame);
        auto* menu = engine::GameObject::findObjectOfType<MainMenu>();
        menu->loadlevel(0);
        // The menu's own delay before it loads the level scene.
        rt->advanceSeconds(2.0 - kFrame, kFrame);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (frames < 600) {
            rt->runFrame(kFrame);
            ++frames;
            if (rt->scenes().activeScene().buildIndex == content::CareerScene::kSceneNumber &&
                rt->scenes().loadedScenes().size() >= 2 && manager::instance && manager::instance->started())
                break;
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, s);
        state.counters["frames"] = frames;
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    state.counters["worst_s"] = worst;
}
BENCHMARK(BM_MenuToLevelReady)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
