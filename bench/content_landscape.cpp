// Cost of making a landscape: generating its layout from the seed, and building its scene
// (meshes, colliders, effects) as a level's additive load does. Also the level-table loader.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/landscape/LandscapeBuilder.h"
#include "content/landscape/LandscapeCatalog.h"
#include "content/landscape/LandscapeGenerator.h"
#include "content/landscape/LandscapeLibrary.h"
#include "content/levels/LevelTableLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

void BM_GenerateLayout(benchmark::State& state) {
    const content::LandscapeParams& p = content::LandscapeCatalog::all()[static_cast<size_t>(state.range(0))];
    state.SetLabel(p.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(content::LandscapeGenerator::generate(p));
}
BENCHMARK(BM_GenerateLayout)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_BuildLandscapeScene(benchmark::State& state) {
    const content::LandscapeParams& p = content::LandscapeCatalog::all()[static_cast<size_t>(state.range(0))];
    state.SetLabel(p.name);
    engine::Runtime rt;
    auto layout = content::LandscapeLibrary::layout(p.name);
    for (auto _ : state) {
        engine::GameObject& root = content::LandscapeBuilder::build(layout);
        state.PauseTiming();
        engine::GameObject::destroy(&root);
        rt.advanceFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLandscapeScene)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_ParseCareerTable(benchmark::State& state) {
    std::ifstream in(std::string(SKYHOP_DATA_DIR) + "/career.json");
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    for (auto _ : state)
        benchmark::DoNotOptimize(content::parseLevelTable(text, "career.json"));
}
BENCHMARK(BM_ParseCareerTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
