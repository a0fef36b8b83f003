// A frame of the runtime with 2,000 active behaviours and 500 pending delayed calls, and one
// preference write. Goal: <= 100 us per frame, no heap allocation per frame in steady state.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/SqlitePrefsStore.h"

using namespace engine;

namespace {
struct Busy : Behaviour {
    float acc = 0;
    void onUpdate() override { acc += 1.0f; }
    void onLateUpdate() override { acc *= 0.5f; }
    void onFixedUpdate() override { acc -= 0.25f; }
};
} // namespace

static void BM_Frame2000Behaviours500Calls(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < 2000; ++i)
        GameObject::create("b" + std::to_string(i)).addComponent<Busy>();
    auto& owner = GameObject::create("calls").addComponent<Busy>();
    for (int i = 0; i < 500; ++i)
        owner.invoke("c" + std::to_string(i), 1e6f + static_cast<float>(i), [] {});
    rt.advanceFrames(10, 0.02); // starts, first growth of scratch buffers
    long long before = bench::g_allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        rt.runFrame(0.02); // one physics step per frame
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_Frame2000Behaviours500Calls)->Unit(benchmark::kMicrosecond);

static void BM_PrefsWrite(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("skyhop-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        SqlitePrefsStore s((dir / "prefs.sqlite").string());
        int v = 0;
        for (auto _ : state)
            s.setInt("TotalScore", ++v); // a new value each time: a real write
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsWrite)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
